// Practice on the page, as a student uses it: the link "Practice" under the
// window (or ?practice=1 in a teacher's link) turns it on; a step leaves its
// result boxes empty with the keyboard in the first; Enter checks the answers
// (right within 1% or a unit of the last digit, a near one too, a wrong one
// and a non-number stay open in red and are named, never their values);
// Escape shows the step and the working; the status bar keeps the tally and
// the live region says the feedback. In English with "." and in German with
// ",".
//
//   node practice_test.js PATH/TO/web-folder
'use strict';
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {expect, check, click, report} = require('../lib/checks.js');

const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const status = (page) => page.$eval('#StatusBar1', (e) => e.textContent);
const said = (page) => page.$eval('#announcer', (e) => e.textContent);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const fill = (page, id) => page.$eval('#' + id, (e) => getComputedStyle(e).backgroundColor);
const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
// What a click at the middle of a control reaches: the control itself, not
// something over it.
const clickable = (page, id) => page.$eval('#' + id, (e) => {
  const r = e.getBoundingClientRect();
  return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
});
async function answer(page, id, text) {
  await page.focus('#' + id);
  await page.$eval('#' + id, (e) => e.select());
  await page.keyboard.press('Delete');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    // English, turned on with the link.
    let page = await openProgram(browser, url);
    expect('no status outside practice', await status(page), '');
    await click(page, 'practiceLink');
    expect('the link is pressed', await page.$eval('#practiceLink', (e) => e.getAttribute('aria-pressed')), 'true');
    check('the tally', (await status(page)).startsWith('Practice: 0 of 0 steps right at the first try'),
          await status(page));
    await click(page, 'btnTransfer');
    await click(page, 'btnCompute_Req1');
    expect('the box is empty', await value(page, 'nmeReq1'), '');
    expect('the keyboard in it', await focused(page), 'nmeReq1');
    check('the feedback is said', (await said(page)).includes('press Enter'), await said(page));
    // R(eq1) is 13.7 K: 1% is 0.137.
    for (const wrong of ['13.5', 'abc', '']) {
      await answer(page, 'nmeReq1', wrong);
      expect(`"${wrong}" stays`, await value(page, 'nmeReq1'), wrong);
      expect(`"${wrong}" is marked`, await fill(page, 'nmeReq1'), 'rgb(255, 0, 0)');
      check(`"${wrong}" is named, not its value`, (await status(page)).endsWith('Not right yet: R(eq1)') &&
            !(await status(page)).includes('13.7'), await status(page));
      check('and said', (await said(page)).startsWith('Not right yet: R(eq1)'), await said(page));
    }
    await answer(page, 'nmeReq1', '13.6');
    expect('a near answer is right', await value(page, 'nmeReq1'), '13.7 K');
    expect('in its own colour', await fill(page, 'nmeReq1'), 'rgb(0, 255, 0)');
    expect('the tally', await status(page), 'Practice: 0 of 1 steps right at the first try. Right');

    // Right at the first try.
    await click(page, 'btnCompute_Req2');
    await answer(page, 'nmeReq2', '4.544');
    expect('right first', await status(page), 'Practice: 1 of 2 steps right at the first try. Right');

    // Escape shows the step and its working.
    await click(page, 'btnCompute_Req3');
    expect('asked', await value(page, 'nmeReq3'), '');
    await page.keyboard.press('Escape');
    check('Escape shows it', (await value(page, 'nmeReq3')).endsWith(' K'), await value(page, 'nmeReq3'));
    check('shown', (await status(page)).startsWith('Practice: 1 of 3 steps right at the first try. Shown'),
          await status(page));
    check('the working shows', await page.$eval('#workingPanel', (e) => !e.hidden));
    const lines = await page.$$eval('#working li', (all) => all.map((e) => e.textContent));
    check('with the step\'s line', lines[lines.length - 1].startsWith('R(eq3) = '), lines[lines.length - 1]);
    await page.keyboard.press('Escape'); // the working closes

    // A step with several boxes: each names what it asks for, the keyboard
    // starts in the main result, Tab and Shift+Tab stay among the open boxes,
    // the feedback counts the wrong ones; once answered, the keyboard goes on
    // to the step the window revealed.
    await click(page, 'btnCompute_Req4');
    await page.keyboard.press('Escape');
    await click(page, 'btnCompute_RT');
    expect('RT in the main result', await focused(page), 'nmeRT');
    expect('RT named', await page.$eval('#nmeRT', (e) => e.placeholder), 'RT');
    expect('IT named', await page.$eval('#nmeSourceCurrent', (e) => e.placeholder), 'IT');
    for (const [keys, to] of [[['Tab'], 'nmeSourceCurrent'], [['Tab'], 'nmeRT'], [['Shift', 'Tab'], 'nmeSourceCurrent']]) {
      if (keys.length === 2) await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      if (keys.length === 2) await page.keyboard.up('Shift');
      expect(`${keys.join('+')} stays among the open boxes`, await focused(page), to);
    }
    await answer(page, 'nmeRT', 'x');
    check('two boxes counted', (await status(page)).endsWith('2 boxes not right yet: RT, IT'), await status(page));
    await answer(page, 'nmeRT', '40.961');
    await answer(page, 'nmeSourceCurrent', '.439');
    check('right', (await status(page)).endsWith('Right'), await status(page));
    expect('the keyboard on the step revealed', await page.evaluate(() => document.activeElement.closest('[id]').id),
           'btnExpand_RT');
    expect('no name left once answered', await page.$eval('#nmeRT', (e) => e.placeholder), '');

    // Off again: the status bar is empty and the steps show at once.
    await click(page, 'practiceLink');
    expect('off', await status(page), '');
    expect('the link is not pressed', await page.$eval('#practiceLink', (e) => e.getAttribute('aria-pressed')), 'false');
    check('no errors', page.problems.length === 0, page.problems.join('; '));
    await page.close();

    // On a laptop's screen the hint (the working, as a sheet over the window)
    // leaves the step's boxes and the next step's button in sight and
    // clickable, so the student goes on without closing it.
    const steps = ['btnCompute_Req1', 'btnCompute_Req2', 'btnCompute_Req3', 'btnCompute_Req4', 'btnCompute_RT',
                   'btnExpand_RT', 'btnSeparate_Req3_from_R4', 'btnExpand_Req3'];
    for (const [width, height] of [[1366, 768], [1024, 768]]) {
      page = await openProgram(browser, url + '?practice=1');
      await page.setViewport({width, height});
      await click(page, 'btnTransfer');
      for (const [i, step] of steps.entries()) {
        await page.$eval('#' + step, (e) => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
        await settle(page);
        if (i) check(`${step} clickable with the hint open at ${width} x ${height}`, await clickable(page, step));
        await click(page, step);
        const open = await page.$$eval('#form input.edit', (all) => all.filter((box) => box.checkVisibility() &&
          !box.readOnly && box.value === '').map((box) => box.closest('#form > [id]').id));
        check(`${step} asks at ${width} x ${height}`, open.length > 0);
        if (!open.length) break;
        await page.focus('#' + open[0]);
        await page.keyboard.press('Escape');
        await settle(page);
        expect(`the hint as a sheet at ${width} x ${height}`, await page.$eval('#workingPanel', (e) => e.className),
               'sheet');
        for (const id of open) check(`${id} in sight with the hint at ${width} x ${height}`, await clickable(page, id));
      }
      check('no errors', page.problems.length === 0, page.problems.join('; '));
      await page.close();
    }

    // German with ",", from a teacher's link.
    page = await openProgram(browser, url + '?practice=1', 'de-DE');
    expect('the link is pressed', await page.$eval('#practiceLink', (e) => e.getAttribute('aria-pressed')), 'true');
    expect('its German name', await page.$eval('#practiceLink', (e) => e.textContent), 'Üben');
    await click(page, 'btnTransfer');
    await click(page, 'btnCompute_Req1');
    await answer(page, 'nmeReq1', '13.7');
    check('"." is no number in German, and the hint says so',
          (await status(page)).endsWith('Noch nicht richtig: R(eq1). Mit Komma schreiben: 13,7'), await status(page));
    await answer(page, 'nmeReq1', '13,7');
    expect('"," is', await value(page, 'nmeReq1'), '13,7 K');
    check('the German tally', (await status(page)).startsWith('Üben: 0 von 1'), await status(page));
    check('no errors', page.problems.length === 0, page.problems.join('; '));
    await page.close();
  } finally {
    await browser.close();
    server.close();
  }
});
