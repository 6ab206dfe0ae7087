// The window the page draws from its own HTML before the program has loaded
// is the program's start state: the same picture, title and page texts, in
// the language and number format the program then chooses; a click or a
// key on it before the program is there is not lost but runs once it is; and
// everything a visit loads stays within 100 KB compressed.
//
//   node start_state_test.js PATH/TO/web-folder
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch} = require('./browser.js');
const {expect, click, report} = require('../lib/checks.js');

// A page whose browser wants these languages; with `hold`, the program's
// script is held back until release() is called.
async function open(browser, url, languages, hold) {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.evaluateOnNewDocument((wanted) => {
    Object.defineProperty(navigator, 'language', {get: () => wanted[0]});
    Object.defineProperty(navigator, 'languages', {get: () => wanted});
  }, languages);
  const held = [];
  let asked;
  page.asked = new Promise((resolve) => { asked = resolve; }); // the page has asked for the program
  await page.setBypassServiceWorker(true); // every file from the server, where it can be held
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/ladder.js')) asked();
    if (hold && request.url().endsWith('/ladder.js')) held.push(request);
    else request.continue();
  });
  page.release = () => held.splice(0).forEach((request) => request.continue());
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => document.readyState !== 'loading');
  return page;
}

const running = (page) => page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
const pageTexts = (page) => page.evaluate(() => ({
  title: document.title, lang: document.documentElement.lang,
  label: document.getElementById('form').getAttribute('aria-label'),
  about: document.getElementById('about').textContent.replace(/\s+/g, ' ').trim(),
  bar: ['barTitle', 'barCheck', 'barShowMe', 'barWhole'].map((id) => document.getElementById(id).textContent),
}));
const value = (page, id) => page.$eval('#' + id, (e) => e.value);

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [name, query, languages, r2] of [
      ['English', '', ['en-US'], '9.1'],
      ['German', '', ['de-DE'], '9,1'],
      ['Austrian German', '', ['de-AT', 'en'], '9,1'],
      ['a language it lacks, then Italian', '', ['ja-JP', 'it-IT'], '9.1'], // ja's separator
      ['?lang=pt in a French browser', '?lang=pt', ['fr-FR'], '9,1'],
      ['?lang=xx in a Spanish browser', '?lang=xx', ['es-ES'], '9,1'],
      ['Swiss German (a region with its own separator)', '', ['de-CH'], '9.1'],
    ]) {
      // (The start state as it stands when the page asks for the program.)
      const drawn = await open(browser, url + query, languages, true);
      await drawn.asked;
      const before = {picture: await drawn.screenshot(), texts: await pageTexts(drawn),
                      r2: await value(drawn, 'sR2')};
      await drawn.close();
      const program = await open(browser, url + query, languages, false);
      await running(program);
      const after = {picture: await program.screenshot(), texts: await pageTexts(program)};
      expect(`${name}: the drawn start state looks as the program's`,
             Buffer.compare(before.picture, after.picture), 0);
      expect(`${name}: the page's texts`, JSON.stringify(before.texts), JSON.stringify(after.texts));
      expect(`${name}: a design number`, before.r2, r2);
      expect(`${name}: the program's design number`, await value(program, 'sR2'), r2);
      await program.close();
    }

    // A click on the transfer before the program is there: it waits (the
    // pointer says so) and runs once the program has taken the window over.
    let page = await open(browser, url, ['en-US'], true);
    await click(page, 'btnTransfer');
    expect('nothing transferred yet', await value(page, 'nmeR1'), '');
    expect('the wait shown', await page.$eval('html', (e) => e.classList.contains('waiting')), true);
    page.release();
    await running(page);
    expect('the waiting click ran', await value(page, 'nmeR1'), '12 K');
    expect('the wait over', await page.$eval('html', (e) => e.classList.contains('waiting')), false);
    await page.close();

    // The keyboard before the program: Tab to the transfer and Space; the
    // keyboard stays there when the program takes over, and the press runs
    // (and from the transfer, the keyboard goes on to the step it revealed).
    page = await open(browser, url, ['en-US'], true);
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      if (await page.evaluate(() => document.activeElement.closest('#btnTransfer') !== null)) break;
    }
    await page.keyboard.press(' ');
    page.release();
    await running(page);
    expect('Space before the program ran', await value(page, 'nmeR1'), '12 K');
    expect('the keyboard stayed on its control, then went on from it', await page.evaluate(() =>
      (document.activeElement.closest('#form > *') || {}).id), 'btnCompute_Req1');
    await page.close();
  } finally {
    await browser.close();
    server.close();
  }

  // What a visit loads: every file of the folder but the copy of the program
  // for a page opened from disk and the guide (opened on demand), and of the
  // languages' start states the largest (a visit loads its language's alone).
  const folder = path.resolve(process.argv[2]);
  let compressed = 0, language = 0;
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    if (name !== 'ladder-file.js' && fs.statSync(file).isFile()) {
      const size = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
      if (/^start-.*\.js$/.test(name)) language = Math.max(language, size);
      else compressed += size;
    }
  }
  compressed += language;
  expect(`at most 100 KB compressed (${compressed} bytes)`, compressed <= 100000, true);
  return 'ok: the page draws the program\'s start state at once, and nothing done before the program is lost';
});
