// The page on phones and tablets (Chromium's mobile emulation, with touch):
// the window as large as the screen allows but never so small that a target
// shrinks below 24 CSS pixels, the page scrolling to the rest of it; every
// shown control reached by a tap at its centre and no control's hit area over
// another's, at the start and after a lesson; a fingertip's tap on a phone
// reaching the control it lands on; a tap running a button; pinch zoom.
//
//   node devices_test.js PATH/TO/web-folder [FOLDER-FOR-SCREENSHOTS]
'use strict';
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, still} = require('./browser.js');
const {failures, expect, check, report} = require('../lib/checks.js');

// [name, width, height, fingertip taps on every button]
const DEVICES = [
  ['phone, upright', 390, 844, true],
  ['phone, sideways', 844, 390, false],
  ['tablet, upright', 768, 1024, false],
  ['tablet, sideways', 1024, 768, false],
];
// Compute ALL Values, Show_Power_Values, then the Thevenin and the Norton chain.
const LESSON = [
  ['Thevenin', ['btnComputeALL', 'btnShow_Power_Values', 'btnCompute_EOC', 'btnCompute_R_Thev', 'btnComputeRL_Values']],
  ['Norton', ['btnShow_ISC', 'btnCompute_R_Nort', 'btnCompute_Nort_RL_Values']],
];

// Every shown control as the student meets it (in the page): whether a tap
// at the centre of what it draws (a label's text, a row as wide as its
// caption runs) reaches it, scrolled to where the student would see it; what
// it draws and where it takes taps, on the window; each target's size on the
// screen.
function controlsSeen() {
  const form = document.getElementById('form');
  const onWindow = (box) => {
    const origin = form.getBoundingClientRect();
    return {left: box.left - origin.left, top: box.top - origin.top,
            right: box.right - origin.left, bottom: box.bottom - origin.top};
  };
  const drawnBox = (control) => {
    if (!control.matches('.label')) return control.getBoundingClientRect();
    const text = document.createRange();
    text.selectNodeContents(control);
    return text.getBoundingClientRect();
  };
  const centre = (box) => ({x: box.left + box.width / 2, y: box.top + box.height / 2});
  const seen = [];
  for (const control of form.querySelectorAll(':scope > [id]')) {
    if (!control.checkVisibility() || (control.matches('.label') && !control.textContent.trim())) continue;
    const before = centre(drawnBox(control));
    document.body.scrollBy(before.x - innerWidth / 2, before.y - innerHeight / 2);
    const box = drawnBox(control);
    const {x, y} = centre(box);
    const hit = document.elementFromPoint(x, y);
    const input = control.matches('input, button') ? control : control.querySelector('input.target');
    const taps = input ? input.getBoundingClientRect() : null;
    seen.push({id: control.id, reached: Boolean(hit && hit.closest('#form > [id]') === control),
               hitId: hit ? (hit.closest('[id]') || {id: hit.tagName}).id : 'nothing',
               drawn: onWindow(box), taps: taps && onWindow(taps),
               grown: control.matches('.option'),
               target: control.matches('.option') && !input.disabled ? [taps.width, taps.height] : null});
  }
  return seen;
}

function checkControls(where, seen) {
  const overlap = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01 &&
                            a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;
  for (const control of seen) {
    check(`${where}: a tap at the centre of ${control.id} reaches it`, control.reached, `it reaches ${control.hitId}`);
    if (control.target) {
      check(`${where}: ${control.id}'s target is 24 x 24 CSS pixels or more`,
            control.target.every((side) => side >= 24 - 0.05), control.target.join(' x '));
    }
    // A grown target covers nothing drawn, and no hit area another's. (A
    // box over the line of a label's text is the window's own design.)
    if (!control.taps) continue;
    for (const other of seen) {
      if (other === control) continue;
      if ((control.grown && overlap(control.taps, other.drawn)) || (other.taps && overlap(control.taps, other.taps))) {
        failures.push(`${where}: ${control.id}'s hit area covers ${other.id}`);
      }
    }
  }
  check(`${where}: controls seen`, seen.length > 20, String(seen.length));
}

// A fingertip (24 CSS pixels across) on the screen at (x, y): the control
// its click reaches, which is then not run.
async function fingertip(page, cdp, x, y) {
  await page.evaluate(() => {
    window.tapped = new Promise((resolve) => {
      const done = (id) => { window.removeEventListener('click', stop, true); resolve(id); };
      const stop = (event) => {
        event.preventDefault();
        event.stopPropagation();
        done((event.target.closest('#form > [id]') || {id: 'nothing'}).id);
      };
      window.addEventListener('click', stop, true);
      setTimeout(() => done('no click'), 2000);
    });
  });
  const point = {x, y, radiusX: 12, radiusY: 12, force: 1};
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  return page.evaluate(() => window.tapped);
}

// Each shown button the student can use, tapped by a fingertip on its mark
// and on its middle.
async function checkFingertips(page, where) {
  const cdp = await page.createCDPSession();
  const buttons = await page.$$eval('#form > .option, #form > .push', (all) =>
    all.filter((e) => e.checkVisibility() && !e.classList.contains('disabled')).map((e) => e.id));
  for (const id of buttons) {
    const places = await page.$eval('#' + id, (control) => {
      control.scrollIntoView({block: 'center', inline: 'center'});
      const box = control.getBoundingClientRect();
      const mark = control.querySelector('input.mark');
      const middle = {x: box.left + box.width / 2, y: box.top + box.height / 2};
      if (!mark) return [['middle', middle]];
      const markBox = mark.getBoundingClientRect();
      return [['mark', {x: markBox.left + markBox.width / 2, y: markBox.top + markBox.height / 2}], ['middle', middle]];
    });
    for (const [part, {x, y}] of places) {
      expect(`${where}: a fingertip on ${id}'s ${part}`, await fingertip(page, cdp, x, y), id);
    }
  }
  await cdp.detach();
}

// A tap on a control, and the page's glide to what it showed.
async function tap(page, id) {
  await page.$eval('#' + id, (e) => e.scrollIntoView({block: 'center', inline: 'center'}));
  const box = await (await page.$('#' + id)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await still(page);
}


report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [name, width, height, fingertips] of DEVICES) {
      const page = await browser.newPage();
      await page.setViewport({width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
                              isLandscape: width > height});
      await page.goto(url);
      await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
      const seen = await page.evaluate(() => {
        const form = document.getElementById('form');
        const about = document.getElementById('about');
        const fit = Math.min(innerWidth / form.offsetWidth, (innerHeight - about.offsetHeight) / form.offsetHeight);
        const start = form.getBoundingClientRect();
        document.body.scrollTo(1e6, 1e6);
        const end = form.getBoundingClientRect();
        const footer = about.getBoundingClientRect();
        document.body.scrollTo(0, 0);
        return {fit, minimum: ladderMinimumScale, scale: start.width / form.offsetWidth,
                start: start.toJSON(), end: end.toJSON(), footer: footer.toJSON(),
                layoutWidth: document.documentElement.scrollWidth, zoom: visualViewport.scale};
      });
      expect(`${name}: the page as wide as the screen`, seen.layoutWidth, width);
      expect(`${name}: the browser does not zoom the page out`, seen.zoom, 1);
      if (seen.fit >= seen.minimum) {
        check(`${name}: the window on the screen, as large as the screen allows`,
              Math.abs(seen.scale - seen.fit) < 0.001 && seen.start.left >= 0 && seen.start.top >= 0 &&
              seen.start.right <= width + 0.5 && seen.start.bottom <= height + 0.5, JSON.stringify(seen));
      } else {
        check(`${name}: the window at the smallest scale, not smaller`,
              Math.abs(seen.scale - seen.minimum) < 0.001, `${seen.scale}, fit ${seen.fit}`);
        check(`${name}: the page scrolls from the window's top left corner to its bottom right one`,
              Math.abs(seen.start.left) < 0.5 && Math.abs(seen.start.top) < 0.5 &&
              seen.end.right <= width + 0.5 && seen.end.bottom <= height + 0.5, JSON.stringify(seen));
        check(`${name}: the line under the window`, seen.footer.top >= seen.end.bottom - 0.5 &&
              seen.footer.bottom <= height + 0.5, JSON.stringify(seen.footer));
      }
      if (process.argv[3]) {
        await page.screenshot({path: path.join(process.argv[3], `${name.replace(/\W+/g, '-')}.png`)});
      }

      checkControls(`${name}, at the start`, await page.evaluate(controlsSeen));
      if (fingertips) await checkFingertips(page, `${name}, at the start`);

      await tap(page, 'btnTransfer');
      expect(`${name}: a tap transfers`, await page.$eval('#nmeR1', (e) => e.value), '12 K');
      for (const [chain, steps] of LESSON) {
        for (const id of steps) await tap(page, id);
        checkControls(`${name}, after the ${chain} chain`, await page.evaluate(controlsSeen));
        if (fingertips) await checkFingertips(page, `${name}, after the ${chain} chain`);
      }
      expect(`${name}: the lesson by taps`, await page.$eval('#nmePRL2', (e) => e.value), '.021 mw');

      // A pinch: the browser zooms in. (Headless Chromium carries out only
      // the pointer's kind of pinch; a page that forbids zooming stops both.)
      const cdp = await page.createCDPSession();
      await cdp.send('Input.synthesizePinchGesture',
                     {x: width / 2, y: height / 2, scaleFactor: 2, gestureSourceType: 'mouse'});
      await page.waitForFunction(() => visualViewport.scale > 1.5, {timeout: 3000}).catch(() => {});
      expect(`${name}: pinch zoom`, await page.evaluate(() => visualViewport.scale > 1.5), true);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  return 'ok: every control reached by its own taps on phones and tablets, the window scrolled and pinched';
});
