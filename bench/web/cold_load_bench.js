// What a student sees on a first visit from a school's server, in Debian's
// Chromium: cold loads (a fresh browser profile each, so no cache and no
// service worker yet; a plain static server, no compression), timed from
// navigation to the first frame in which the window's start state is
// visible, against a floor: a static page of the same controls (the page's
// own start state in that language, its style, no script). Page and floor
// are loaded alternately, both languages in each round, so all meet the same
// machine; medians of 25 loads each (or as given, after a first round not
// counted), in English and in German, each load on a quiet
// machine (its profile started and settled, half a second after the last
// load closed), with the middle half of the loads' times to show the spread;
// and the program's takeover (its own window up) as a second figure, and the
// bytes a visit loads.
//
//   node bench/web/cold_load_bench.js build-web/web [loads]   (from tests/web)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {fork} = require('child_process');
const {launch} = require('../../tests/web/browser.js');

const median = (values) => quantile(values, 0.5);
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * q + 0.5)];
const spread = (values) => `${quantile(values, 0.25).toFixed(0)} to ${quantile(values, 0.75).toFixed(0)}`;

// A folder served by the static server in a process of its own: its address,
// and the server's stop.
function serve(folder) {
  const server = fork(path.join(__dirname, 'static_server.js'), [folder], {cwd: process.cwd()});
  return new Promise((resolve) => server.once('message', ({port}) =>
    resolve({url: `http://127.0.0.1:${port}/`, stop: () => server.kill()})));
}

// Before the page's own scripts: the language wanted, and a watch on every
// frame for the first one that shows the window's start state (the window
// there, and not held back while the page chooses its language).
function prepare(language) {
  Object.defineProperty(navigator, 'language', {get: () => language});
  Object.defineProperty(navigator, 'languages', {get: () => [language]});
  const watch = () => {
    const form = document.getElementById('form');
    const html = document.documentElement;
    if (form && !html.classList.contains('starting') && getComputedStyle(form).visibility === 'visible' &&
        form.getBoundingClientRect().width > 0) {
      window.ladderFirstShown = performance.now();
    } else {
      requestAnimationFrame(watch);
    }
  };
  requestAnimationFrame(watch);
}

// One cold load: a fresh profile, the page opened, the frame it first shows
// the window in, and (for the program) when its own window is up.
async function coldLoad(browser, url, language, program) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(prepare, language);
  // A student's browser is open and idle when the link is followed: the new
  // profile's own start (its processes, its built-in pages) ends first.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.goto(url);
  await page.waitForFunction(() => window.ladderFirstShown !== undefined, {timeout: 30000});
  if (program) await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
  const times = await page.evaluate(() => ({shown: window.ladderFirstShown, up: performance.now()}));
  await context.close();
  // What the load left running (the program's compiler, the closed
  // profile's processes) ends before the next load, page or floor, begins.
  await new Promise((resolve) => setTimeout(resolve, 500));
  return times;
}

// The floor for a language: the page's start state as it first shows it,
// captured with the program kept away, written as a static page with the
// page's style and no script.
async function floorPage(browser, url, language) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1400, height: 818});
  await page.setRequestInterception(true);
  page.on('request', (request) => (/ladder(-file)?\.js$/.test(request.url()) ? request.abort() : request.continue()));
  await page.evaluateOnNewDocument(prepare, language);
  await page.goto(url);
  await page.waitForFunction(() => window.ladderFirstShown !== undefined);
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script, meta[http-equiv], link').forEach((e) => e.remove());
    copy.classList.remove('starting', 'waiting');
    return '<!DOCTYPE html>\n' + copy.outerHTML;
  });
  await context.close();
  return html;
}

(async () => {
  const folder = path.resolve(process.argv[2]);
  const loads = Number(process.argv[3] || 25);
  const server = await serve(folder);
  const url = server.url;
  // Without the address bar's suggestion pages, which a new profile's first
  // navigation builds (hundreds of the browser's own scripts) on the same
  // cores while page and floor load; an open browser has them already.
  const browser = await launch('chromium', ['--disable-features=WebUIOmniboxPopup']);
  // Each language's floor, served beside the page.
  const languages = ['en-US', 'de-DE'];
  const floors = {};
  for (const language of languages) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-floor-'));
    fs.writeFileSync(path.join(folder, 'index.html'), await floorPage(browser, url, language));
    floors[language] = {folder, server: await serve(folder)};
  }
  // Each round loads the page and its floor in both languages, so all four
  // meet the same machine: a browser that has just started, or one whose
  // caches for its own fonts and code have filled, favours none of them. The
  // first round (the browser's own first loads) is not counted.
  const program = {}, floor = {};
  for (const language of languages) program[language] = [], floor[language] = [];
  for (let round = 0; round <= loads; ++round) {
    for (const language of languages) {
      const pageTimes = await coldLoad(browser, url, language, true);
      const floorTimes = await coldLoad(browser, floors[language].server.url, language, false);
      if (round === 0) continue;
      program[language].push(pageTimes);
      floor[language].push(floorTimes);
    }
  }
  const results = languages.map((language) => {
    const shown = program[language].map((t) => t.shown), floorShown = floor[language].map((t) => t.shown);
    return {language, p: median(shown), f: median(floorShown), up: median(program[language].map((t) => t.up)),
            spreads: [spread(shown), spread(floorShown)]};
  });
  for (const {folder, server: floorServer} of Object.values(floors)) {
    floorServer.stop();
    fs.rmSync(folder, {recursive: true, force: true});
  }
  await browser.close();
  server.stop();

  // What a visit loads: the page, its scripts and program, the manifest and
  // icons, and one language's start state with its texts (the largest); not
  // the folder's own copy of the program (file:// only) nor the guide.
  let raw = 0, compressed = 0;
  const startFiles = {};
  for (const name of fs.readdirSync(folder)) {
    const file = path.join(folder, name);
    if (name === 'ladder-file.js' || !fs.statSync(file).isFile()) continue;
    const data = fs.readFileSync(file);
    const sizes = [data.length, zlib.gzipSync(data, {level: 9}).length];
    const code = name.match(/^start-(.*)\.js$/);
    if (code) {
      const had = startFiles[code[1]] || [0, 0];
      startFiles[code[1]] = [had[0] + sizes[0], had[1] + sizes[1]];
    } else {
      raw += sizes[0];
      compressed += sizes[1];
    }
  }
  const language = Object.values(startFiles).reduce((a, b) => (b[1] > a[1] ? b : a), [0, 0]);
  console.log(`cold load to the first frame showing the window, median of ${loads} (alternating with the floor)`);
  for (const {language: code, p, f, up, spreads} of results) {
    console.log(`  ${code}: page ${p.toFixed(1)} ms   floor ${f.toFixed(1)} ms   ratio ${(p / f).toFixed(2)}` +
                `   (the program's own window up: ${up.toFixed(1)} ms; middle half of the loads: ` +
                `page ${spreads[0]}, floor ${spreads[1]} ms)`);
  }
  console.log(`a visit loads ${((raw + language[0]) / 1024).toFixed(0)} KiB, ` +
              `${((compressed + language[1]) / 1024).toFixed(1)} KiB gzip-compressed ` +
              `(${compressed + language[1]} bytes; a language's start state and texts ${language[1]} of them)`);
})().catch((error) => { console.error(error); process.exit(1); });
