// What a teacher hands out on the page: start values in the address (this
// run's originals), bad ones named in the error box and never taken as
// markup, the link to the values of the last transfer (copied by a click,
// round-tripping), the printed window on one landscape page with its
// colours, in the middle of the page, and the guide in the student's language
// from the page.
//
//   node teacher_test.js PATH/TO/web-folder
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {expect, click, report} = require('../lib/checks.js');

const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const inputs = (page) => page.evaluate(() =>
  ['sVolts', 'sR1', 'sR2', 'sR3', 'sR4', 'sR5', 'sR6', 'sR7', 'sR8', 'sRL']
    .map((id) => document.getElementById(id).value).join(' '));

// The page's PDF, rendered by poppler: its pages and orientation, how many
// pixels of each colour, and the margins around what is printed (everything
// not the paper's white), in pixels at 72 per inch.
function pdfPage(pdf) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-print-'));
  fs.writeFileSync(path.join(folder, 'page.pdf'), pdf);
  const info = execFileSync('pdfinfo', [path.join(folder, 'page.pdf')], {encoding: 'utf8'});
  execFileSync('pdftoppm', ['-r', '72', '-singlefile', path.join(folder, 'page.pdf'), path.join(folder, 'page')]);
  const image = fs.readFileSync(path.join(folder, 'page.ppm'));
  fs.rmSync(folder, {recursive: true});
  // P6 header: "P6\nW H\n255\n", then RGB bytes.
  const header = image.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const counts = new Map();
  const printed = {left: width, top: height, right: -1, bottom: -1};
  for (let i = header[0].length, p = 0; i + 2 < image.length; i += 3, ++p) {
    const key = `${image[i]},${image[i + 1]},${image[i + 2]}`;
    counts.set(key, (counts.get(key) || 0) + 1);
    if (key !== '255,255,255') {
      const x = p % width, y = Math.floor(p / width);
      Object.assign(printed, {left: Math.min(printed.left, x), top: Math.min(printed.top, y),
                              right: Math.max(printed.right, x), bottom: Math.max(printed.bottom, y)});
    }
  }
  const [, pageWidth, pageHeight] = info.match(/Page size:\s+([\d.]+) x ([\d.]+)/).map(Number);
  return {pages: Number(info.match(/Pages:\s+(\d+)/)[1]), landscape: pageWidth > pageHeight, counts,
          margins: {left: printed.left, right: width - 1 - printed.right,
                    top: printed.top, bottom: height - 1 - printed.bottom}};
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    // Start values: any case, any subset; shown in the general form with the
    // browser's separator; they are what Restore_Originals brings back.
    let page = await openProgram(browser, url + '?source=12&R1=47&r2=4.7&RL=1e-3');
    expect('start values in the boxes', await inputs(page), '12 47 4.7 5.1 22 6.8 18.0 8.2 4.7 0.001');
    await click(page, 'btnTransfer');
    expect('transferred', await value(page, 'nmeR1'), '47 K');
    await click(page, 'btnR1');
    await page.keyboard.type('470');
    expect('changed', await value(page, 'sR1'), '470');
    await click(page, 'btnRestore_Originals');
    expect('restored to the start values', await inputs(page), '12 47 4.7 5.1 22 6.8 18 8.2 4.7 0.001');
    await page.close();
    page = await openProgram(browser, url + '?r2=4.7', 'de-DE');
    expect('German separator', await value(page, 'sR2'), '4,7');
    await page.close();

    // A numbered exercise: its values (the same rule as every edition's), the
    // link keeping its number while the values are still its own; a bad
    // number named in the error box.
    page = await openProgram(browser, url + '?exercise=1');
    expect('exercise 1 in the boxes', await inputs(page), '23 1.5 4.7 2.2 39 6.8 10 47 5.6 3.9');
    expect('the link names the exercise', await page.$eval('#valuesLink', (e) => e.href), `${url}?exercise=1`);
    expect('the title names the exercise', await page.title(), 'Ladder Circuit Computatios: Exercise 1');
    // Practice on, the link keeps it; off, it goes.
    await click(page, 'practiceLink');
    expect('the link keeps practice', await page.$eval('#valuesLink', (e) => e.href),
           `${url}?exercise=1&practice=1`);
    await click(page, 'practiceLink');
    expect('and drops it', await page.$eval('#valuesLink', (e) => e.href), `${url}?exercise=1`);
    await click(page, 'btnR1');
    await page.keyboard.type('47');
    await click(page, 'btnTransfer');
    expect('changed, the link names the values', await page.$eval('#valuesLink', (e) => e.href),
           `${url}?source=23&r1=47&r2=4.7&r3=2.2&r4=39&r5=6.8&r6=10&r7=47&r8=5.6&rl=3.9`);
    expect('and the title no exercise', await page.title(), 'Ladder Circuit Computatios:');
    await page.close();
    page = await openProgram(browser, url + '?exercise=0');
    expect('a bad exercise named', await page.$eval('#errorText', (e) => e.textContent),
           "exercise: '0' is not an exercise number from 1 to 99999.");
    await page.close();

    // Bad values: factory values for them, the error box names each, and
    // whatever the address holds stays text.
    const hostile = '<img src=x onerror="window.pwned=1">';
    page = await openProgram(browser, `${url}?r1=abc&r3=${encodeURIComponent(hostile)}&r4=33`);
    expect('error box', await page.$eval('#errorBox', (e) => e.open), true);
    expect('error text', await page.$eval('#errorText', (e) => e.textContent),
           "r1: 'abc' is not a number\nr3: '<img src=x onerror=\"window.pwned=1\">' is not a number.");
    expect('nothing rendered from the address', await page.evaluate(() => document.querySelectorAll('img').length), 0);
    expect('nothing ran from the address', await page.evaluate(() => window.pwned), undefined);
    await page.keyboard.press('Enter');
    expect('bad ones keep the factory values, good ones count', await inputs(page),
           '18.0 12.0 9.1 5.1 33 6.8 18.0 8.2 4.7 3.9');
    await page.close();

    // The link to these values: the last transfer's, copied by a click, and
    // the same values when opened.
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                    'clipboard-sanitized-write']);
    page = await openProgram(browser, url + '?lang=fr');
    expect('before a transfer, the originals', await page.$eval('#valuesLink', (e) => e.href),
           `${url}?source=18&r1=12&r2=9.1&r3=5.1&r4=22&r5=6.8&r6=18&r7=8.2&r8=4.7&rl=3.9&lang=fr`);
    await click(page, 'btnR6');
    await page.keyboard.type('18.25');
    await click(page, 'btnTransfer');
    await click(page, 'valuesLink');
    await page.waitForFunction(() => document.getElementById('valuesLink').textContent !== 'Lien vers ces valeurs',
                               {timeout: 3000}).catch(() => {});
    const link = await page.$eval('#valuesLink', (e) => e.href);
    expect('the link holds the transfer', link.includes('r6=18.25'), true);
    expect('copied', await page.evaluate(() => navigator.clipboard.readText()), link);
    expect('the click says so', await page.$eval('#valuesLink', (e) => e.textContent), 'Lien copié');
    expect('still on the page', page.url(), url + '?lang=fr');
    const shown = await inputs(page);
    const opened = await openProgram(browser, link);
    const numbers = (text) => text.split(' ').map(Number).join(' ');
    expect('the link opens the same values', numbers(await inputs(opened)), numbers(shown));
    await opened.close();

    // "How to use" opens the guide in the page's language, in a new tab.
    const guideTab = new Promise((resolve) => browser.once('targetcreated', resolve));
    await click(page, 'guideLink');
    const guide = await (await guideTab).page();
    await guide.waitForFunction(() => document.readyState === 'complete');
    expect('the guide in French', guide.url(), url + 'guide/fr.html');
    expect('the guide shown', await guide.$eval('html', (e) => e.lang), 'fr');
    expect('its pictures', await guide.$$eval('img', (images) => images.every((i) => i.naturalWidth === 1400)), true);
    await guide.close();

    // Printed: the window alone, with its colours, on one landscape page,
    // in the middle of it (opposite margins equal within a millimetre; the
    // browser puts the picture on whole pixels).
    await click(page, 'btnComputeALL');
    await page.emulateMediaType('print');
    const printed = pdfPage(await page.pdf({format: 'A4', preferCSSPageSize: true}));
    const letter = pdfPage(await page.pdf({format: 'Letter', preferCSSPageSize: true}));
    expect('one page', printed.pages, 1);
    expect('landscape', printed.landscape, true);
    expect('one Letter page', letter.pages, 1);
    for (const [name, rgb] of [['the window', '166,202,240'], ['the yellow boxes', '255,255,0'],
                               ['the lime boxes', '0,255,0']]) {
      expect(`${name} printed in colour`, (printed.counts.get(rgb) || 0) > 100, true);
    }
    for (const [paper, {margins}] of [['A4', printed], ['Letter', letter]]) {
      const centred = (a, b) => Math.abs(margins[a] - margins[b]) <= 72 / 25.4;
      expect(`${paper}: the window in the middle from left to right ${JSON.stringify(margins)}`,
             centred('left', 'right'), true);
      expect(`${paper}: the window in the middle from top to bottom ${JSON.stringify(margins)}`,
             centred('top', 'bottom'), true);
    }
    await page.close();
  } finally {
    await browser.close();
    server.close();
  }
  return 'ok: start values, their errors, the link to them and the printed window';
});
