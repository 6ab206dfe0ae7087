// The page away from a web server.
//   chromium: Chromium finds it installable (manifest, icons, service
//     worker); after one visit it starts and works with the network gone
//     (and so does the guide, once opened);
//     a new build's files replace the kept ones at the next visit with the
//     network; a first visit in another language is in that language
//     offline too.
//   both browsers: opened from a folder (file://) it runs; where its program
//     cannot be loaded there, it says what to do instead.
//
//   node offline_test.js PATH/TO/web-folder chromium|firefox
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch} = require('./browser.js');
const {expect, click, report} = require('../lib/checks.js');

const which = process.argv[3] || 'chromium';

const running = (page) => page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning,
                                               {timeout: 20000});
const value = (page, id) => page.$eval('#' + id, (e) => e.value);
async function firstSteps(page, where) {
  await click(page, 'btnTransfer');
  expect(`${where}: transferred`, await value(page, 'nmeR1'), '12 K');
  await click(page, 'btnCompute_Req1');
  expect(`${where}: R(eq1)`, await value(page, 'nmeReq1'), '13.7 K');
}

// The network gone (the server stopped and the browser offline), and the
// page opened again.
async function reloadOffline(page, server) {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.setOfflineMode(true);
  await page.reload();
  await running(page);
}

// A copy of the page's folder to change, as a new build would.
function copyOfPage() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-page-'));
  fs.cpSync(path.resolve(process.argv[2]), copy, {recursive: true});
  return copy;
}

async function installedAndOffline(browser) {
  const folder = copyOfPage();
  let server = await serve(folder);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.goto(url);
  await running(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});

  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  expect('installable', JSON.stringify(installabilityErrors), '[]');
  const {errors} = await cdp.send('Page.getAppManifest');
  expect('the manifest reads without errors', JSON.stringify(errors), '[]');

  // The guide, opened once with the network.
  await page.goto(url + 'guide/en.html');
  await page.goto(url);
  await running(page);

  // The network gone.
  await reloadOffline(page, server);
  await firstSteps(page, 'offline');
  await page.goto(url + '?lang=de');
  await running(page);
  expect('offline, the address\'s language', await page.$eval('html', (e) => e.lang), 'de');
  await page.goto(url + 'guide/en.html');
  expect('offline, the guide opened before', await page.$eval('h1', (e) => e.textContent), 'How to use Ladder Circuit');

  // A new build (a changed file, so a new worker): at the next visit with
  // the network its files replace the kept ones.
  fs.appendFileSync(path.join(folder, 'page.js'), '\n// the next build\n');
  const worker = path.join(folder, 'service-worker.js');
  const oldCache = fs.readFileSync(worker, 'utf8').match(/const CACHE = '([^']+)'/)[1];
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(oldCache, oldCache + '-next'));
  server = await serve(folder, port);
  await page.setOfflineMode(false);
  await page.goto(url);
  await page.waitForFunction((name) => caches.keys().then((keys) => keys.join() === name),
                             {timeout: 20000}, oldCache + '-next').catch(() => {});
  expect('only the new build is kept', await page.evaluate(() => caches.keys().then((keys) => keys.join())),
         oldCache + '-next');
  await reloadOffline(page, server);
  expect('offline, the new build\'s file', await page.evaluate(() =>
    fetch('page.js').then((response) => response.text()).then((text) => text.includes('the next build'))), true);
  await firstSteps(page, 'offline, the new build');
  await page.close();
  fs.rmSync(folder, {recursive: true});
}

// A first visit in German (a teacher's link with ?lang=de), in a browser
// that has not seen the page: the next visit without the network shows the
// window in German, not English.
async function languageOffline(browser) {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/?lang=de`;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.goto(url);
  await running(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await page.waitForFunction(() => caches.keys()
    .then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.match('start-de.js')))))
    .then((kept) => kept.some(Boolean)), {timeout: 20000}).catch(() => {});
  await reloadOffline(page, server);
  expect('offline after a first visit in German: the window in German',
         await page.$eval('#btnTransfer', (e) => e.textContent), 'Werte übernehmen');
  await context.close();
}

async function fromFolder(browser) {
  let page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.goto(pathToFileURL(path.join(path.resolve(process.argv[2]), 'index.html')).href);
  await running(page);
  await firstSteps(page, 'from a folder');
  await page.close();

  // Where the browser will not load the program beside the page.
  const folder = copyOfPage();
  fs.rmSync(path.join(folder, 'ladder-file.js'));
  page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.goto(pathToFileURL(path.join(folder, 'index.html')).href);
  await page.waitForFunction(() => !document.getElementById('cannotRun').hidden, {timeout: 20000})
    .catch(() => {});
  expect('says what to do', await page.$eval('#cannotRun', (e) => e.checkVisibility() ? e.textContent : ''),
         'This browser does not run the program from a folder: open the page from a web address, ' +
         'or in another browser.');
  expect('the window is drawn', await page.$eval('#btnTransfer', (e) => e.checkVisibility()), true);
  await page.close();
  fs.rmSync(folder, {recursive: true});
}

report(async () => {
  const browser = await launch(which);
  try {
    if (which === 'chromium') {
      await installedAndOffline(browser);
      await languageOffline(browser);
    }
    await fromFolder(browser);
  } finally {
    await browser.close();
  }
  return `ok (${which}): ` + (which === 'chromium' ? 'installable, offline after one visit (in its language), updated by a new build; ' : '') +
              'runs from a folder';
});
