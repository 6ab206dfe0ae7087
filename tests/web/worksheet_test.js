// A worksheet on the page, as a teacher prints a class set from links:
// ?exercise=7&sheet=1 opens exercise 7's worksheet in place of the window,
// and the browser's PDF of it has two pages: the ladder with its values and
// a table to fill in, then the answer key, whose every line is the working
// the window shows after the lesson's steps. The link "Print worksheet"
// under the window leads there. In English with "." and in German with ",".
//
//   node worksheet_test.js PATH/TO/web-folder
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {expect, check, click, report} = require('../lib/checks.js');

const LESSON = ['btnTransfer', 'btnCompute_Req1', 'btnCompute_Req2', 'btnCompute_Req3', 'btnCompute_Req4',
                'btnCompute_RT', 'btnExpand_RT', 'btnSeparate_Req3_from_R4', 'btnExpand_Req3',
                'btnSeparate_Req1_from_R5', 'btnExpand_Req1', 'btnShow_Power_Values', 'btnCompute_EOC',
                'btnCompute_R_Thev', 'btnComputeRL_Values', 'btnShow_ISC', 'btnCompute_R_Nort',
                'btnCompute_Nort_RL_Values'];

// A PDF's text, a string a page.
function pdfPages(data) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-sheet-')), 'sheet.pdf');
  fs.writeFileSync(file, data);
  return execFileSync('pdftotext', [file, '-'], {encoding: 'utf8'}).split('\f').slice(0, -1);
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [language, title, key] of [['en-US', 'Worksheet: exercise 7', 'Answer key: exercise 7'],
                                          ['de-DE', 'Arbeitsblatt: Aufgabe 7', 'Lösungen: Aufgabe 7']]) {
      // The window's own working after the lesson, and the link to the sheet.
      const page = await openProgram(browser, url + '?exercise=7', language);
      const link = await page.$eval('#worksheetLink', (e) => e.href);
      check('the link leads to the worksheet', link.endsWith('?exercise=7&sheet=1'), link);
      for (const id of LESSON) await click(page, id);
      const working = await page.$$eval('#working h3, #working li', (all) => all.map((e) => e.textContent));
      check('a whole lesson\'s working', working.length > 80, String(working.length));
      await page.close();

      const sheet = await openProgram(browser, link, language);
      await sheet.waitForSelector('#worksheet .sheetPage');
      expect(`${language}: the title`, await sheet.title(), title);
      check('the window is not shown', !(await sheet.$eval('#form', (e) => e.checkVisibility())));
      const pages = pdfPages(await sheet.pdf({preferCSSPageSize: true, printBackground: true}));
      expect(`${language}: pages`, pages.length, 2);
      check('the first page\'s title', pages[0].includes(title), pages[0].slice(0, 200));
      check('the values on the first page', pages[0].includes('R1 10 K') && pages[0].includes('12 V'),
            pages[0]);
      check('no answers on the first page', !pages[0].includes(' = '));
      check('the key\'s title', pages[1].includes(key), pages[1].slice(0, 200));
      const printed = pages[1].split('\n');
      const missing = working.filter((line) => !printed.includes(line));
      check(`${language}: every line of the window's working in the key`, missing.length === 0,
            missing.slice(0, 3).join(' | '));
      check('no errors', sheet.problems.length === 0, sheet.problems.join('; '));
      await sheet.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
});
