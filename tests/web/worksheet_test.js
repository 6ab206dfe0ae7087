// A worksheet on the page, as a teacher prints a class set from links:
// ?exercise=7&sheet=1 opens exercise 7's worksheet in place of the window,
// and the browser's PDF of it holds the ladder with its values, its
// instruction whole and the tables to fill in (the source with its own row),
// then the answer key: the same tables with every answer in its cell as the
// window shows it, and every line of the working the window shows after the
// lesson's steps. The link "Print worksheet" under the window leads there.
// In every language, with its decimal separator.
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
const {translation} = require('../lib/po.js');

const LESSON = ['btnTransfer', 'btnCompute_Req1', 'btnCompute_Req2', 'btnCompute_Req3', 'btnCompute_Req4',
                'btnCompute_RT', 'btnExpand_RT', 'btnSeparate_Req3_from_R4', 'btnExpand_Req3',
                'btnSeparate_Req1_from_R5', 'btnExpand_Req1', 'btnShow_Power_Values', 'btnCompute_EOC',
                'btnCompute_R_Thev', 'btnComputeRL_Values', 'btnShow_ISC', 'btnCompute_R_Nort',
                'btnCompute_Nort_RL_Values'];

// A PDF's text, a string a page; laid out, a table's row stays on one line.
function pdfPages(data, layout = false) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-sheet-')), 'sheet.pdf');
  fs.writeFileSync(file, data);
  return execFileSync('pdftotext', [...(layout ? ['-layout'] : []), file, '-'], {encoding: 'utf8'})
    .split('\f').slice(0, -1);
}
// Compared as compatible characters ("ﬁ" as "fi"), blanks as one.
const plain = (text) => text.normalize('NFKC').replace(/\s+/g, ' ');
// A table's row on a laid-out page: its cells in order, blanks between.
const row = (cells) => new RegExp('(^|\\s)' + cells.map((c) => c.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'))
  .join('\\s+') + '(\\s|$)', 'm');
const INSTRUCTION = 'Reduce the ladder to RT, expand it back to every element\'s voltage, current and power, ' +
  'then find the equivalents of the load side. Write each result in the table.';
const DASH = '\u2014';

// The window's boxes as the key's tables must hold them: the whole ladder
// after the power display, then (`load`) the load side at the lesson's end.
const ladderRows = (page) => page.evaluate((dash) => {
  const shown = (id) => document.getElementById(id).value.trim();
  const given = (id) => shown(id).split(' ')[0];
  const rows = ['R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'R7', 'R8', 'RL'].map((r) =>
    [r, given('nme' + r), shown('nmeE' + r), shown('nmeI' + r), shown('nmeP' + r)]);
  for (const n of [1, 2, 3, 4]) {
    rows.push([`R(eq${n})`, shown(`nmeReq${n}`), shown(`nmeEReq${n}`), shown(`nmeIReq${n}`), dash]);
  }
  rows.push(['RT', shown('nmeRT'), dash, dash, dash]);
  return {rows, source: [dash, given('nmeSource'), shown('nmeSourceCurrent'), dash]};
}, DASH);
const loadRows = (page) => page.evaluate(() => [
  ['EOC (V)', 'nmeEOC'], ['R_Thev (kΩ)', 'nmeR_Thev'], ['ISC (mA)', 'nmeISC'], ['R_Nort (kΩ)', 'nmeR_Nort'],
  ['E(RL) (V)', 'nmeERL2'], ['I(RL) (mA)', 'nmeIRL2'], ['P(RL) (mW)', 'nmePRL2'],
].map(([name, id]) => [name, document.getElementById(id).value.trim()]));

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    const languages = [['en-US', 'en', 'Worksheet: exercise 7', 'Answer key: exercise 7'],
                       ['de-DE', 'de', 'Arbeitsblatt: Aufgabe 7', 'Lösungen: Aufgabe 7'],
                       ['es-ES', 'es'], ['fr-FR', 'fr'], ['it-IT', 'it'], ['pt-BR', 'pt_BR']];
    for (const [language, code, title, key] of languages) {
      // The window's own working and tables after the lesson, and the link to the sheet.
      const page = await openProgram(browser, url + '?exercise=7', language);
      const link = await page.$eval('#worksheetLink', (e) => e.href);
      check('the link leads to the worksheet', link.endsWith('?exercise=7&sheet=1'), link);
      let ladder = null;
      for (const id of LESSON) {
        await click(page, id);
        if (id === 'btnShow_Power_Values') ladder = await ladderRows(page);
      }
      const load = await loadRows(page);
      const working = await page.$$eval('#working h3, #working li', (all) => all.map((e) => e.textContent));
      check('a whole lesson\'s working', working.length > 80, String(working.length));
      await page.close();

      const sheet = await openProgram(browser, link, language);
      await sheet.waitForSelector('#worksheet .sheetPage');
      if (title) expect(`${language}: the title`, await sheet.title(), title);
      check('the window is not shown', !(await sheet.$eval('#form', (e) => e.checkVisibility())));
      const pdf = await sheet.pdf({preferCSSPageSize: true, printBackground: true});
      const pages = pdfPages(pdf);
      const laidOut = pdfPages(pdf, true);
      check(`${language}: a worksheet and its key's pages`, pages.length >= 3, String(pages.length));
      if (title) check('the first page\'s title', pages[0].includes(title), pages[0].slice(0, 200));
      const separator = code === 'en' ? '.' : ',';
      check(`${language}: the values on the first page`,
            pages[0].includes(`R1 1${separator}2 K`) && pages[0].includes('18 V'), pages[0]);
      check(`${language}: the instruction whole`,
            plain(pages[0]).includes(plain(translation(code, INSTRUCTION))), pages[0].slice(0, 400));
      const units = translation(code, 'The window writes kΩ as K, mA as ma and mW as mw.');
      check(`${language}: how the window writes the units, whole`,
            plain(pages[0]).includes(plain(units)) && plain(pages[1]).includes(plain(units)), pages[0].slice(0, 400));
      check(`${language}: the source's row`,
            row([translation(code, 'Source'), DASH, ladder.source[1], DASH]).test(laidOut[0]), laidOut[0]);
      check('no answers on the first page', !pages[0].includes(' = '));
      if (key) check('the key\'s title', pages[1].includes(key), pages[1].slice(0, 200));
      for (const cells of [...ladder.rows, [translation(code, 'Source'), ...ladder.source], ...load]) {
        check(`${language}: in the key's table: ${cells.join(' | ')}`, row(cells).test(laidOut[1]),
              laidOut[1].slice(0, 1500));
      }
      const printed = pages.slice(1).join('\n').split('\n');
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
