// The page on a phone, upright (390 x 844) and sideways (844 x 390), by
// touch where the browser emulates it: the whole lesson walked through the
// bar along the bottom edge and again through the window's own buttons, and
// after every step its first result box inside the visual viewport, no box
// of the step under the bar, the step's announcement, and the next step's
// caption in the bar; both walks end with the same boxes. Practice's Check
// and Show me from the bar; "Whole window" and a tap back to the student's
// place; axe at these sizes; no glide under prefers-reduced-motion; no bar
// and no glide where the window fits whole (1400 x 818).
//
//   node phone_test.js PATH/TO/web-folder [chromium|firefox]
'use strict';
const path = require('path');
const which = process.argv[3] || 'chromium';
const EXECUTABLES = {chromium: process.env.CHROMIUM || '/usr/bin/chromium',
                     firefox: process.env.FIREFOX || '/usr/bin/firefox-esr'};
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]),
                                         {packages: ['puppeteer-core', 'axe-core'], browser: EXECUTABLES[which]});
const {serve, launch, still} = require('./browser.js');
const {expect, check, report} = require('../lib/checks.js');
const {audit} = require('./axe_audit.js');

// The lesson's eighteen steps, in order.
const LESSON = ['btnTransfer', 'btnCompute_Req1', 'btnCompute_Req2', 'btnCompute_Req3', 'btnCompute_Req4',
                'btnCompute_RT', 'btnExpand_RT', 'btnSeparate_Req3_from_R4', 'btnExpand_Req3',
                'btnSeparate_Req1_from_R5', 'btnExpand_Req1', 'btnShow_Power_Values', 'btnCompute_EOC',
                'btnCompute_R_Thev', 'btnComputeRL_Values', 'btnShow_ISC', 'btnCompute_R_Nort',
                'btnCompute_Nort_RL_Values'];
const PHONES = [['upright', 390, 844], ['sideways', 844, 390]];

async function open(browser, url, width, height) {
  const page = await browser.newPage();
  // (Firefox's automation emulates no touch screen: there the mouse taps.)
  await page.setViewport(which === 'chromium' ? {width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2}
                                              : {width, height});
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
  page.problems = problems;
  return page;
}


async function tapAt(page, x, y) {
  if (which === 'chromium') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}
async function tap(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  await tapAt(page, box.x + box.width / 2, box.y + box.height / 2);
}

// Every box of the window: its value and whether it shows.
const boxes = (page) => page.$$eval('#form input.edit', (all) =>
  all.map((box) => [box.closest('#form > *').id, box.value, box.checkVisibility()]));

// What the student sees once the step has run: the boxes it filled or
// showed (in the window's order), each one's place against the visual
// viewport and the bar, the bar's buttons, and the announcement.
const seen = (page, before) => page.evaluate((before) => {
  const was = new Map(before.map(([id, value, shown]) => [id, value + shown]));
  const view = visualViewport;
  const bar = document.getElementById('stepBar');
  const barBox = bar.hidden ? null : bar.getBoundingClientRect();
  const results = Array.from(document.querySelectorAll('#form input.edit'))
    .filter((box) => box.checkVisibility() && was.get(box.closest('#form > *').id) !== box.value + true)
    .map((box) => {
      const r = box.getBoundingClientRect();
      return {id: box.closest('#form > *').id,
              inView: r.left >= view.offsetLeft - 0.5 && r.right <= view.offsetLeft + view.width + 0.5 &&
                      r.top >= view.offsetTop - 0.5 && r.bottom <= view.offsetTop + view.height + 0.5,
              underBar: Boolean(barBox) && r.bottom > barBox.top + 0.5 && r.top < barBox.bottom &&
                        r.right > 0 && r.left < innerWidth};
    });
  const shown = (id) => !document.getElementById(id).hidden && document.getElementById(id).checkVisibility();
  return {results, bar: barBox && barBox.toJSON(), step: shown('barStep') ? document.getElementById('barStep').textContent : null,
          check: shown('barCheck'), showMe: shown('barShowMe'),
          announced: document.getElementById('announcer').textContent,
          scroll: [document.body.scrollLeft, document.body.scrollTop]};
}, before);

const caption = (page, id) => page.$eval('#' + id, (control) => control.textContent.trim());

// The lesson, each step by the bar or by the window's own button.
async function walk(page, where, by) {
  for (const [i, id] of LESSON.entries()) {
    const before = await boxes(page);
    if (by === 'bar') {
      expect(`${where}: the bar before step ${i + 1}`, (await seen(page, before)).step, await caption(page, id));
      await tap(page, '#barStep');
    } else {
      await page.$eval('#' + id, (control) => control.scrollIntoView({block: 'center', inline: 'center'}));
      await tap(page, '#' + id);
    }
    await still(page);
    const after = await seen(page, before);
    const step = `${where}, ${id}`;
    check(`${step}: shows results`, after.results.length > 0);
    if (after.results.length) {
      check(`${step}: its first result box ${after.results[0].id} in view, above the bar`,
            after.results[0].inView && !after.results[0].underBar, JSON.stringify(after.results[0]));
    }
    for (const box of after.results.filter((box) => box.underBar)) check(`${step}: ${box.id} under the bar`, false);
    check(`${step}: announced`, after.announced.length > 0);
    expect(`${step}: the bar's next step`, after.step, i + 1 < LESSON.length ? await caption(page, LESSON[i + 1]) : null);
  }
  return boxes(page);
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(which);
  try {
    for (const [name, width, height] of PHONES) {
      const where = `${which}, ${name}`;
      // The lesson through the bar, then through the window's buttons.
      const byBar = await open(browser, url, width, height);
      await audit(byBar, `${where}, at the start`);
      const endByBar = await walk(byBar, `${where}, by the bar`, 'bar');
      await audit(byBar, `${where}, after the lesson`);
      const byWindow = await open(browser, url, width, height);
      const endByWindow = await walk(byWindow, `${where}, by the window`, 'window');
      expect(`${where}: the bar runs what the window's buttons run`, JSON.stringify(endByBar), JSON.stringify(endByWindow));

      // The whole window, and a tap on it back to where the student was
      // (the tap runs nothing).
      const place = (await seen(byWindow, [])).scroll;
      await tap(byWindow, '#barWhole');
      const whole = await byWindow.evaluate(() => ({
        form: document.getElementById('form').getBoundingClientRect().toJSON(),
        bar: document.getElementById('stepBar').getBoundingClientRect().toJSON(),
        pressed: document.getElementById('barWhole').getAttribute('aria-pressed')}));
      check(`${where}: the whole window on the screen above the bar`,
            whole.form.left >= -0.5 && whole.form.top >= -0.5 && whole.form.right <= width + 0.5 &&
            whole.form.bottom <= whole.bar.top + 0.5 && whole.form.width > width * 0.45, JSON.stringify(whole));
      expect(`${where}: "Whole window" pressed`, whole.pressed, 'true');
      const before = await boxes(byWindow);
      await tapAt(byWindow, whole.form.left + whole.form.width / 2, whole.form.top + whole.form.height / 2);
      await still(byWindow);
      expect(`${where}: a tap back to the student's place`, JSON.stringify((await seen(byWindow, [])).scroll),
             JSON.stringify(place));
      expect(`${where}: the tap ran nothing`, JSON.stringify(await boxes(byWindow)), JSON.stringify(before));
      expect(`${where}: the window at its scale again`,
             await byWindow.$eval('#form', (form) => Math.round(form.getBoundingClientRect().width)), 1159);
      for (const page of [byBar, byWindow]) {
        expect(`${where}: no script error`, page.problems.join('; '), '');
        await page.close();
      }
    }

    // Practice from the bar: a step waits with Check and Show me; a wrong
    // answer stays open, a right one shows and the bar goes on; Show me
    // shows the step and the bar goes on.
    const practice = await open(browser, url + '?practice=1', 390, 844);
    const state = async () => {
      const now = await seen(practice, []);
      return [now.step, now.check, now.showMe].join(' | ');
    };
    await tap(practice, '#barStep');
    await still(practice);
    await tap(practice, '#barStep');
    await still(practice);
    expect('practice: the step waits', await state(), ' | true | true');
    await practice.keyboard.type('99');
    await tap(practice, '#barCheck');
    expect('practice: a wrong answer waits', await state(), ' | true | true');
    await practice.$eval('#nmeReq1', (box) => box.select());
    await practice.keyboard.type('13.7');
    await tap(practice, '#barCheck');
    await still(practice);
    expect('practice: a right answer shown', await practice.$eval('#nmeReq1', (box) => box.value), '13.7 K');
    expect('practice: then the next step', await state(), 'Compute R(eq2) | false | false');
    await tap(practice, '#barStep');
    await still(practice);
    await tap(practice, '#barShowMe');
    await still(practice);
    expect('practice: Show me shows the step', await practice.$eval('#nmeReq2', (box) => box.value), '4.544 K');
    expect('practice: then the next step', await state(), 'Compute R(eq3) | false | false');
    await practice.close();

    // Under prefers-reduced-motion the view jumps: where it stands two
    // frames after the step is where it stays.
    if (which === 'chromium') {
      const calm = await open(browser, url, 844, 390);
      await calm.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
      await tap(calm, '#barStep');
      await tap(calm, '#barStep');
      const soon = await calm.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
        requestAnimationFrame(() => resolve([document.body.scrollLeft, document.body.scrollTop])))));
      await still(calm);
      expect('reduced motion: no glide', JSON.stringify((await seen(calm, [])).scroll), JSON.stringify(soon));
      await calm.close();
    }

    // Where the window fits whole: no bar, and a step moves nothing.
    const wide = await open(browser, url, 1400, 818);
    const before = await boxes(wide);
    await tap(wide, '#btnTransfer');
    await still(wide);
    const after = await seen(wide, before);
    expect('1400 x 818: no bar', after.bar, null);
    expect('1400 x 818: the page stays', JSON.stringify(after.scroll), '[0,0]');
    await wide.close();
  } finally {
    await browser.close();
    server.close();
  }
  return `ok: ${which}: on a phone each step's results come into view and the bar holds the next step`;
});
