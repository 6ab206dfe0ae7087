// The page's content security policy, as a school's review would check it:
// the page served and opened from a folder runs the lesson, the working, a
// practised step, a worksheet and start values in a link (one of them
// markup with a script and an inline handler, shown as text), while the
// page listens for securitypolicyviolation events and the browser's console:
// no violation, and everything works. A copy of the page given an inline
// handler must be stopped, with a violation reported: the check can fail.
//
//   node csp_test.js PATH/TO/web-folder [chromium|firefox]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const folder = path.resolve(process.argv[2]);
const browserName = process.argv[3] || 'chromium';
require('./prepared.js').requirePrepared(folder);
const {serve, launch} = require('./browser.js');
const {expect, check, click, report} = require('../lib/checks.js');

// A page that records every policy violation from its first script on, and
// the console's words about the policy.
async function watched(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.evaluateOnNewDocument(() => {
    window.ladderViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.ladderViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  page.consoleWords = [];
  page.on('console', (message) => {
    if (/security policy|trusted ?type|csp/i.test(message.text())) page.consoleWords.push(message.text());
  });
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  await page.goto(url);
  return page;
}
const running = (page) => page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning,
                                               {timeout: 30000});
const violations = (page) => page.evaluate(() => window.ladderViolations);

async function clean(page, what) {
  const cut = (texts) => texts.map((t) => t.slice(0, 200)).join('; ');
  expect(`${what}: violations`, cut(await violations(page)), '');
  expect(`${what}: the console about the policy`, cut(page.consoleWords), '');
  expect(`${what}: errors`, cut(page.problems), '');
  await page.close();
}

report(async () => {
  const server = await serve(folder);
  const served = `http://127.0.0.1:${server.address().port}/`;
  const fromFolder = pathToFileURL(path.join(folder, 'index.html')).href;
  const browser = await launch(browserName);
  try {
    for (const [where, base] of [['served', served], ['from a folder', fromFolder]]) {
      // The lesson and the working.
      let page = await watched(browser, base);
      await running(page);
      for (const id of ['btnTransfer', 'btnCompute_Req1', 'btnCompute_Req2', 'btnComputeALL']) {
        await click(page, id);
      }
      check(`${where}: the lesson runs`, (await page.$eval('#nmeRT', (e) => e.value)).endsWith(' K'));
      await page.keyboard.press('F2');
      check(`${where}: the working shows`, (await page.$$('#working li')).length > 10);
      await clean(page, `${where}, the lesson`);

      // A practised step, answered.
      page = await watched(browser, base + '?practice=1');
      await running(page);
      await click(page, 'btnTransfer');
      await click(page, 'btnCompute_Req1');
      await page.keyboard.type('13.7');
      await page.keyboard.press('Enter');
      expect(`${where}: practice`, await page.$eval('#nmeReq1', (e) => e.value), '13.7 K');
      await clean(page, `${where}, practice`);

      // Start values holding markup: text in the error box, nothing run.
      const markup = '<script>window.ladderRan=1</script><img src=x onerror="window.ladderRan=2">';
      page = await watched(browser, base + '?r1=' + encodeURIComponent(markup) + '&r2=4.7');
      await running(page);
      await page.waitForFunction(() => document.getElementById('errorBox').open);
      check(`${where}: the markup named as text`,
            (await page.$eval('#errorText', (e) => e.textContent)).includes('<script>'));
      expect(`${where}: nothing of it ran`, await page.evaluate(() => window.ladderRan), undefined);
      expect(`${where}: the good value taken`, await page.$eval('#sR2', (e) => e.value), '4.7');
      await clean(page, `${where}, start values with markup`);

      // A worksheet.
      page = await watched(browser, base + '?exercise=3&sheet=1');
      await page.waitForSelector('#worksheet .sheetPage');
      const sheets = (await page.$$('#worksheet .sheetPage')).length;
      check(`${where}: the worksheet's pages and its key's`, sheets >= 3, `${sheets} pages`);
      await clean(page, `${where}, a worksheet`);
    }

    // The unsafe copy: an inline handler added to the page is stopped.
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-unsafe-'));
    fs.cpSync(folder, copy, {recursive: true});
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(
      '<main id="area">', '<main id="area"><img src="missing.png" onerror="window.ladderRan=3">'));
    const unsafe = await serve(copy);
    const page = await watched(browser, `http://127.0.0.1:${unsafe.address().port}/`);
    await running(page);
    expect('the unsafe copy: its handler did not run', await page.evaluate(() => window.ladderRan), undefined);
    const seen = await violations(page);
    check('the unsafe copy: the violation is reported',
          seen.some((v) => v.startsWith('script-src')), seen.join('; '));
    await page.close();
    unsafe.close();
    fs.rmSync(copy, {recursive: true, force: true});
  } finally {
    await browser.close();
    server.close();
  }
});
