// A whole lesson on the page in Chromium or Firefox, by real mouse and keyboard events,
// checking what the student sees: the numbers, the error box, the keyboard
// walk and the live region, the fit to a smaller browser window, the
// language's separator and the end of the program.
//
//   node lesson_test.js PATH/TO/web-folder [chromium|firefox]
'use strict';
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {failures, expect, click, report} = require('../lib/checks.js');
const {translation} = require('../lib/po.js');

const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const caption = (page, id) => page.$eval('#' + id, (e) => e.textContent);
// The line under the window that names the program and its licence.
const licenceLine = (page) => page.evaluate(() => ['aboutBefore', 'licence', 'aboutAfter']
  .map((id) => document.getElementById(id).textContent).join('').replace(/\s+/g, ' ').trim());
const shown = (page, id) => page.$eval('#' + id, (e) => e.checkVisibility());
const focusedId = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.id || (e.closest('[id]') ? e.closest('[id]').id : '');
});

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(process.argv[3] || 'chromium');
  try {
    // The reduction by the keyboard: Tab to the transfer, then Space, Space...
    let page = await openProgram(browser, url);
    await page.focus('#sVolts');
    for (let i = 0; i < 130 && (await focusedId(page)) !== 'btnTransfer'; ++i) await page.keyboard.press('Tab');
    expect('Tab reaches the transfer', await focusedId(page), 'btnTransfer');
    await page.keyboard.press(' ');
    expect('R1 transferred', await value(page, 'nmeR1'), '12 K');
    expect('the keyboard goes on to the step the transfer revealed', await focusedId(page), 'btnCompute_Req1');
    const told = () => page.$eval('#announcer', (e) => e.textContent);
    for (const [box, text, name] of [['nmeReq1', '13.7 K', 'R(eq1)'], ['nmeReq2', '4.544 K', 'R(eq2)'],
                                     ['nmeReq3', '21.844 K', 'R(eq3)'], ['nmeReq4', '10.961 K', 'R(eq4)'],
                                     ['nmeRT', '40.961 K', 'RT']]) {
      await page.keyboard.press(' ');
      expect(`${box} by Space`, await value(page, box), text);
      expect(`${box} told`, (await told()).startsWith(`${name} ${text}`), true);
    }
    expect('source current', await value(page, 'nmeSourceCurrent'), '.439 ma');

    // The rest by the mouse: expansion, powers, Thevenin and Norton. The live
    // region ends with the name of the step each one shows, whole, however
    // many values come before it.
    const stepName = (id) => page.$eval(`#${id} input.target`, (e) => e.getAttribute('aria-label'));
    const walk = async (steps) => {
      for (const [id, next] of steps) {
        await click(page, id);
        if (next) expect(`${id} tells the next step`, (await told()).endsWith(', ' + await stepName(next)), true);
      }
    };
    await walk([['btnExpand_RT', 'btnSeparate_Req3_from_R4'], ['btnSeparate_Req3_from_R4', 'btnExpand_Req3'],
                ['btnExpand_Req3', 'btnSeparate_Req1_from_R5'], ['btnSeparate_Req1_from_R5', 'btnExpand_Req1'],
                ['btnExpand_Req1', null], ['btnShow_Power_Values', null]]);
    expect('R1 voltage', await value(page, 'nmeER1'), '5.273 V');
    expect('load power', await value(page, 'nmePRL'), '.021mw');
    expect('power shown', await shown(page, 'nmePR1'), true);
    await walk([['btnCompute_EOC', 'btnCompute_R_Thev'], ['btnCompute_R_Thev', 'btnComputeRL_Values'],
                ['btnComputeRL_Values', null]]);
    expect('EOC', await value(page, 'nmeEOC'), '1.407 V');
    expect('R_Thev', await value(page, 'nmeR_Thev'), '15.343 K');
    expect('load current, Thevenin', await value(page, 'nmeIRL2'), '.073 ma');
    for (const id of ['btnShow_ISC', 'btnCompute_R_Nort', 'btnCompute_Nort_RL_Values']) await click(page, id);
    expect('ISC', await value(page, 'nmeISC'), '.092ma');
    expect('load power, Norton', await value(page, 'nmePRL2'), '.021 mw');
    expect('accessible name', await page.$eval('#nmeER1', (e) => e.getAttribute('aria-label')), 'R1 voltage');

    // A text that does not parse: the error box, Escape, and the keyboard back.
    await click(page, 'btnR2');
    expect('the selector hands the keyboard to its box', await focusedId(page), 'sR2');
    expect('its whole text selected',
           await page.$eval('#sR2', (e) => `${e.selectionStart},${e.selectionEnd}`), '0,3');
    await page.keyboard.type('47');
    expect('typed over the old text', await value(page, 'sR2'), '47');
    await page.focus('#sR2');
    await page.keyboard.down('Control'); await page.keyboard.press('KeyA'); await page.keyboard.up('Control');
    await page.keyboard.type('9,1');
    await click(page, 'btnTransfer');
    expect('error box open', await page.$eval('#errorBox', (e) => e.open), true);
    expect('error title', await page.$eval('#errorTitle', (e) => e.textContent), 'Ladder');
    expect('error text', await page.$eval('#errorText', (e) => e.textContent),
           "'9,1' is not a valid floating point value.");
    expect('error is an alert', await page.$eval('#errorBox', (e) => e.getAttribute('role')), 'alertdialog');
    expect('error told, and the box named', await told(), "'9,1' is not a valid floating point value. Check R2 input");
    expect('the status bar names the box', await page.$eval('#StatusBar1', (e) => e.textContent), 'Check R2 input');
    await page.keyboard.press('Escape');
    expect('error box closed', await page.$eval('#errorBox', (e) => e.open), false);
    // (The dialog's close event, which hands the keyboard on, comes a task later.)
    await page.waitForFunction(() => document.activeElement.closest('#sR2'), {timeout: 3000}).catch(() => {});
    expect('the keyboard in the box at fault', await focusedId(page), 'sR2');
    expect('its text selected for the correction',
           await page.$eval('#sR2', (e) => `${e.selectionStart},${e.selectionEnd}`), '0,3');
    await click(page, 'btnTransfer'); // and the selector hands it over again
    await page.keyboard.press('Escape');
    await click(page, 'btnR2');
    expect('the selector again', await focusedId(page), 'sR2');

    // The licence, outside the window's area.
    expect('licence line', await licenceLine(page), 'Ladder Circuit 1.9 · free software under the MIT licence');

    // EXIT ends the program; the page offers to start again.
    await click(page, 'nmeEXIT');
    expect('ended', await page.$eval('#ended', (e) => !e.hidden), true);
    await page.close();

    // A smaller browser window: the whole window scaled down to fit it; where
    // that would make its targets too small, the window at its smallest
    // scale and the page scrolling to the rest. Clicks land either way.
    page = await openProgram(browser, url);
    for (const [width, height, whole] of [[1190, 698, true], [700, 418, false]]) {
      await page.setViewport({width, height});
      // The page fits itself on the resize event, a task after the new size.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
      const seen = await page.evaluate(() => {
        const form = document.getElementById('form').getBoundingClientRect();
        return {right: form.right, bottom: form.bottom + document.getElementById('about').offsetHeight,
                scale: form.width / 1400, minimum: ladderMinimumScale};
      });
      const where = `a ${width} x ${height} browser window`;
      expect(`${where}: the window whole`, seen.right <= width + 0.5 && seen.bottom <= height + 0.5, whole);
      expect(`${where}: at the smallest scale`, Math.abs(seen.scale - seen.minimum) < 1e-4, !whole);
      if (whole) expect(`${where}: as large as fits`, Math.round(seen.scale * 100), 85);
    }
    // (The page scrolled to the button, as the student would, above the bar
    // of the next step along the bottom edge.)
    await page.$eval('#btnComputeALL', (e) => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
    await click(page, 'btnComputeALL');
    expect('clicked on the smaller window', await value(page, 'nmeER1'), '5.273 V');
    await page.$eval('#btnShow_ISC', (e) => e.scrollIntoView({block: 'center', inline: 'center'}));
    await click(page, 'btnShow_ISC');
    expect('clicked where the page scrolled to', await value(page, 'nmeISC'), '.092ma');
    await page.close();

    // A comma language: its separator in the input boxes from the start, so
    // the first transfer works, and in what the program writes.
    page = await openProgram(browser, url, 'de-DE');
    expect('design number in German', await value(page, 'sR2'), '9,1');
    await click(page, 'btnTransfer');
    expect('first transfer in German', await page.$eval('#errorBox', (e) => e.open), false);
    expect('transferred in German', await value(page, 'nmeR2'), '9,1 K');
    expect('captions in German', await caption(page, 'btnTransfer'), translation('de', 'Transfer Source Values'));
    await click(page, 'btnRestore_Originals');
    expect('restored in German', await value(page, 'sR2'), '9,1');
    await click(page, 'btnComputeALL');
    expect('voltage in German', await value(page, 'nmeER1'), '5,273 V');
    if (page.problems.length) failures.push('page errors: ' + page.problems.join('; '));
    await page.close();

    // ?lang= chooses the language over the browser's; the page's own texts
    // follow it, the separator stays the browser's.
    page = await openProgram(browser, url + '?lang=fr', 'en-US');
    expect('French title', await page.title(), translation('fr', 'Ladder Circuit Computatios:'));
    expect('French caption', await caption(page, 'btnComputeALL'), translation('fr', 'Compute ALL Values'));
    expect('French licence line', await licenceLine(page),
           translation('fr', 'Ladder Circuit %1 · free software under the %2')
             .replace('%1', '1.9').replace('%2', translation('fr', 'MIT licence')));
    expect('French page language', await page.$eval('html', (e) => e.lang), 'fr');
    expect('separator stays the browser\'s', await value(page, 'sR2'), '9.1');
    await click(page, 'nmeEXIT');
    expect('French end', await page.$eval('#ended p', (e) => e.textContent),
           translation('fr', 'The program has ended.'));
    await page.close();
  } finally {
    await browser.close();
    server.close();
  }
  return 'ok: the lesson on the page shows the desktop\'s numbers';
});
