// What the browser tests share: a static server for the page's folder on
// 127.0.0.1, and Debian's Chromium (or Firefox ESR), headless, through
// puppeteer-core; neither is downloaded, both are the system's own.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

function serve(folder, port = 0) {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(folder, name === '/' ? 'index.html' : name);
      if (!file.startsWith(folder) || !fs.existsSync(file)) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                               'Cache-Control': 'no-store'});
      // (A file removed meanwhile, as a test's copy is while its service
      // worker still fetches: the request fails, the server goes on.)
      fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
    });
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// (extraArgs: more switches for Chromium, as the benchmarks give.)
async function launch(which = 'chromium', extraArgs = []) {
  if (which === 'firefox') {
    // Firefox speaks WebDriver BiDi, not the DevTools protocol.
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
    });
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--font-render-hinting=none', ...extraArgs],
  });
}

// A page showing the program, in the given language; resolves once the window is up.
async function openProgram(browser, url, language = 'en-US') {
  const page = await browser.newPage();
  await page.setViewport({width: 1400, height: 818}); // the window and the line under it
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'language', {get: () => lang});
    Object.defineProperty(navigator, 'languages', {get: () => [lang]});
  }, language);
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning); // the program's own window
  page.problems = problems;
  return page;
}

// Until the page stands still (five frames on end at the same place): where
// the window does not fit whole, the page glides to each step's results.
const still = (page) => page.evaluate(() => new Promise((resolve) => {
  let last = '', same = 0;
  const look = () => {
    const now = `${document.body.scrollLeft},${document.body.scrollTop}`;
    same = now === last ? same + 1 : 0;
    last = now;
    if (same >= 5) resolve();
    else requestAnimationFrame(look);
  };
  look();
}));

module.exports = {serve, launch, openProgram, still};
