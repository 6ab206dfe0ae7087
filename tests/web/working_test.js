// The working and the results on the page, as a student uses them: F2 and
// the link "Show the working" open the panel (id="working", one li a line)
// beside the window on a wide screen, below it on a tall one and as a sheet
// over it on a phone; its lines follow the steps; Escape closes it and the
// keyboard goes back; Ctrl+C in it and its Copy button copy the whole
// working; "Copy results" puts the table on the clipboard and "Save results"
// downloads it as CSV for the region's spreadsheet (comma under ".",
// semicolon under ","); printing with the panel open gives the working a
// page of its own.
//
//   node working_test.js PATH/TO/web-folder
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram, still} = require('./browser.js');
const {expect, check, click, report} = require('../lib/checks.js');

// A CSV file as the region's spreadsheet reads it (tests/lib/spreadsheet.py).
const spreadsheet = (file, region) => JSON.parse(execFileSync(
  'python3', [path.join(__dirname, '..', 'lib', 'spreadsheet.py'), file, region], {encoding: 'utf8'}));

const lines = (page) => page.$$eval('#working li', (all) => all.map((e) => e.textContent));
const panelShown = (page) => page.$eval('#workingPanel', (e) => !e.hidden && e.checkVisibility());
const rect = (page, id) => page.$eval('#' + id, (e) => {
  const r = e.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
});
const overlap = (a, b) => a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
// The browser window at a size, once the page has fitted itself to it.
async function resize(page, width, height) {
  await page.setViewport({width, height});
  await page.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h, {}, width, height);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
}
const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

// The lesson's steps after the transfer, in order.
const LESSON_STEPS = ['btnCompute_Req1', 'btnCompute_Req2', 'btnCompute_Req3', 'btnCompute_Req4', 'btnCompute_RT',
  'btnExpand_RT', 'btnSeparate_Req3_from_R4', 'btnExpand_Req3', 'btnSeparate_Req1_from_R5', 'btnExpand_Req1',
  'btnShow_Power_Values', 'btnTurnOFFPowerValues', 'btnCompute_EOC', 'btnCompute_R_Thev', 'btnComputeRL_Values',
  'btnShow_ISC', 'btnCompute_R_Nort', 'btnCompute_Nort_RL_Values'];
// The boxes shown, by their control's id, with their texts.
const boxes = (page) => page.$$eval('#form input.edit', (all) => Object.fromEntries(all
  .filter((box) => box.checkVisibility()).map((box) => [box.closest('#form > [id]').id, box.value])));
const settle = async (page) => {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
  await still(page);
};

// The working's text as the panel shows it: each heading, then its lines.
const shownText = (page) => page.$$eval('#working h3, #working li',
                                        (all) => all.map((e) => e.textContent + '\n').join(''));

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-downloads-'));
  try {
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                    'clipboard-sanitized-write']);
    const page = await openProgram(browser, url);
    await resize(page, 1600, 900);
    expect('no lines before a step', (await lines(page)).length, 0);
    await click(page, 'btnComputeALL');

    // F2 opens the panel beside the window, the keyboard in it.
    await page.keyboard.press('F2');
    check('F2 shows the working', await panelShown(page));
    expect('the keyboard in the working', await page.evaluate(() => document.activeElement.id), 'working');
    const shown = await lines(page);
    expect('the first line', shown[0], 'R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K');
    expect('its heading', await page.$eval('#working h3', (e) => e.textContent), 'The whole ladder:');
    expect('beside the window', await page.$eval('#workingPanel', (e) => e.className), 'beside');
    check('the panel leaves the window whole', !overlap(await rect(page, 'workingPanel'), await rect(page, 'form')));

    // The next step's lines join while it is open.
    await click(page, 'btnCompute_EOC');
    const after = await lines(page);
    check('EOC joins', after.length > shown.length && after[after.length - 1].startsWith('EOC = E(R5) = '),
          after[after.length - 1]);
    expect('EOC as the box shows it', after[after.length - 1].endsWith(
      await page.$eval('#nmeEOC', (e) => e.value)), true);

    // Ctrl+C in the working, and its Copy button: the whole working.
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.focus('#working');
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
    expect('Ctrl+C copies the working', await clipboard(page), await shownText(page));
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await click(page, 'workingCopy');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
    expect('Copy copies the working', await clipboard(page), await shownText(page));

    // Escape closes it and the keyboard goes back; the link opens it again.
    await page.focus('#working');
    await page.keyboard.press('Escape');
    check('Escape closes the working', !(await panelShown(page)));
    await click(page, 'workingLink');
    check('the link shows the working', await panelShown(page));
    expect('the link says so', await page.$eval('#workingLink', (e) => e.getAttribute('aria-expanded')), 'true');

    // Printed with the panel open: the window, then the working on a page of its own.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-print-'));
    fs.writeFileSync(path.join(folder, 'page.pdf'), await page.pdf({format: 'A4', preferCSSPageSize: true}));
    const text = execFileSync('pdftotext', ['-layout', path.join(folder, 'page.pdf'), '-'], {encoding: 'utf8'});
    const pages = text.split('\f');
    check('printed on two pages or more', pages.length >= 3, `${pages.length - 1} pages`);
    check('the working on the second page', pages[1].includes('The whole ladder:') &&
          pages[1].includes('R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K'), pages[1].slice(0, 200));
    fs.rmSync(folder, {recursive: true});

    // A tall screen: below the window; a phone: a sheet over the window's lower half.
    await resize(page, 900, 1200);
    expect('below the window on a tall screen', await page.$eval('#workingPanel', (e) => e.className), 'below');
    check('below leaves the window whole', !overlap(await rect(page, 'workingPanel'), await rect(page, 'form')));
    // A screen the window just fills at its smallest scale: a narrower panel
    // beside it; a laptop's with no room beside or below: a sheet.
    await resize(page, 1400, 800);
    expect('beside the window at 1400 x 800', await page.$eval('#workingPanel', (e) => e.className), 'beside');
    check('at 1400 x 800 the window whole', !overlap(await rect(page, 'workingPanel'), await rect(page, 'form')));
    await resize(page, 1366, 768);
    expect('a sheet at 1366 x 768', await page.$eval('#workingPanel', (e) => e.className), 'sheet');
    await resize(page, 390, 844);
    expect('a sheet on a phone', await page.$eval('#workingPanel', (e) => e.className), 'sheet');
    const sheet = await rect(page, 'workingPanel');
    expect('the sheet at the bottom, on the bar of the next step', Math.round(sheet.bottom),
           Math.round((await rect(page, 'stepBar')).top));
    await resize(page, 1600, 900);

    // On a laptop's screen, with no room beside or below the window, the
    // sheet keeps off the step the student is at: through the lesson with
    // the working open, each step's button is clickable where it is, and the
    // boxes the step fills and the step it reveals stay in sight.
    for (const [width, height] of [[1366, 768], [1024, 768]]) {
      const laptop = await openProgram(browser, url);
      await resize(laptop, width, height);
      await click(laptop, 'btnTransfer');
      await laptop.keyboard.press('F2');
      expect(`a sheet at ${width} x ${height}`, await laptop.$eval('#workingPanel', (e) => e.className), 'sheet');
      for (const step of LESSON_STEPS) {
        await laptop.$eval('#' + step, (e) => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
        await settle(laptop);
        check(`${step} clickable at ${width} x ${height}`, await laptop.$eval('#' + step, (e) => {
          const r = e.getBoundingClientRect();
          return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
        }));
        const before = await boxes(laptop);
        await click(laptop, step);
        await settle(laptop);
        const after = await boxes(laptop);
        const filled = Object.keys(after).filter((id) => after[id] !== before[id]);
        const next = await laptop.evaluate(() => document.activeElement.closest('#form > [id]')?.id);
        const sheet = await rect(laptop, 'workingPanel');
        for (const id of next ? filled.concat(next) : filled) {
          check(`${id} in sight after ${step} at ${width} x ${height}`, !overlap(await rect(laptop, id), sheet));
        }
      }
      expect(`the lesson's end at ${width} x ${height}`, await laptop.$eval('#nmePRL2', (e) => e.value), '.021 mw');
      await laptop.close();
    }

    // Copy results: a header, the whole ladder's eleven rows (not the open
    // circuit's values the window shows now), then EOC; before the power
    // display, no powers.
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await click(page, 'copyResultsLink');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
    const rows = (await clipboard(page)).split('\n').filter(Boolean);
    expect('result rows', rows.length, 12);
    expect('the header', rows[0], 'Element\tR (kΩ)\tV (V)\tI (mA)\tP (mW)');
    expect('the window shows R1 with the load removed', await page.$eval('#nmeER1', (e) => e.value), '5.205 V');
    expect('R1 in the whole ladder', rows[2], 'R1\t12\t5.273\t0.439\t');
    expect('then EOC', rows[11], 'EOC\t\t1.407\t\t');

    // Save results: a CSV file, in English with "," between cells, in German with ";".
    const cdp = await page.target().createCDPSession();
    await cdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await click(page, 'saveResultsLink');
    const file = path.join(downloads, 'ladder-results.csv');
    for (let i = 0; i < 50 && !fs.existsSync(file); ++i) await new Promise((done) => setTimeout(done, 100));
    const bytes = fs.readFileSync(file);
    expect('UTF-8 with its byte-order mark', bytes.subarray(0, 3).toString('hex'), 'efbbbf');
    const csv = bytes.toString('utf8').slice(1).split('\r\n').filter(Boolean);
    expect('the CSV header', csv[0], 'Element,R (kΩ),V (V),I (mA),P (mW)');
    expect('the CSV holds the copied rows', csv.map((row) => row.replace(/,/g, '\t')).join('\n'), rows.join('\n'));
    // As the region's spreadsheet reads it: numbers, not text or dates.
    const read = spreadsheet(file, 'en');
    expect('R1 in the spreadsheet', JSON.stringify(read[2]), JSON.stringify(
      ['R1', {number: 12}, ...rows[2].split('\t').slice(2, 4).map((n) => ({number: Number(n)}))]));
    await page.close();

    fs.rmSync(file);
    const german = await openProgram(browser, url, 'de-DE');
    await click(german, 'btnComputeALL');
    const germanCdp = await german.target().createCDPSession();
    await germanCdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await click(german, 'saveResultsLink');
    for (let i = 0; i < 50 && !fs.existsSync(file); ++i) await new Promise((done) => setTimeout(done, 100));
    const germanRows = fs.readFileSync(file, 'utf8').slice(1).split('\r\n');
    expect('the German header', germanRows[0], 'Bauteil;R (kΩ);U (V);I (mA);P (mW)');
    expect('R1 in German', germanRows[2], 'R1;12;5,273;0,439;');
    expect('R1 in the German spreadsheet', JSON.stringify(spreadsheet(file, 'de')[2]),
           JSON.stringify(['R1', {number: 12}, {number: 5.273}, {number: 0.439}]));
    expect('no page errors', page.problems.concat(german.problems).join('; '), '');
    await german.close();
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(downloads, {recursive: true, force: true});
  }
  return 'ok: the working opens by F2 and its link, follows the steps, copies, prints on its own page, ' +
         'and fits wide, tall and phone screens; the results copy and download as CSV in English and German';
});
