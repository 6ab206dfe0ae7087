// The page in forced colours (a high-contrast theme), as Chromium shows it
// with forced-colors active, light and dark, at the start and after Compute
// ALL Values, read from the screen's pixels: every shown box keeps a frame
// that stands out 3:1 from the system's background on all four sides and
// shows its own teaching colour, the one it has without forced colours (so
// the kinds of boxes stay apart); every
// option's mark stands out; greyed-out options are in the system's grey;
// the keyboard's ring shows; the error box and the links under the window
// stay readable; and axe finds no WCAG 2.2 AA violation.
//
//   node forced_colors_test.js PATH/TO/web-folder
'use strict';
const fs = require('fs');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {readPng} = require('../lib/png.js');
const {serve, launch, openProgram} = require('./browser.js');
const {expect, check, click, report} = require('../lib/checks.js');

const luminance = ([r, g, b]) => {
  const c = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b);
};
const contrast = (a, b) => {
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
};
const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 3);

async function forceColours(page, scheme) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'},
                                                            {name: 'prefers-color-scheme', value: scheme}]});
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// A system colour as the page resolves it now.
const system = (page, property, colour) => page.evaluate((p, c) => {
  const probe = document.createElement('div');
  probe.style[p] = c;
  document.body.append(probe);
  const value = getComputedStyle(probe)[p];
  probe.remove();
  return value;
}, property, colour);

async function checkWindow(page, what) {
  const shot = readPng(await page.screenshot());
  const at = (x, y) => shot.at(x, y);
  const canvas = rgb(await system(page, 'backgroundColor', 'Canvas'));
  const boxes = await page.$$eval('#form > .edit', (all) => all.filter((e) => e.checkVisibility()).map((e) => {
    const r = e.getBoundingClientRect();
    return {id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
            fill: getComputedStyle(e).backgroundColor};
  }));
  check(`${what}: boxes shown`, boxes.length >= 10, String(boxes.length));
  const fills = {};
  for (const box of boxes) {
    const midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
    const edges = {top: at(midX, box.top - 1), bottom: at(midX, box.bottom), left: at(box.left - 1, midY),
                   right: at(box.right, midY)};
    for (const [side, pixel] of Object.entries(edges)) {
      check(`${what}: ${box.id}'s frame on its ${side} stands out`, contrast(pixel, canvas) >= 3,
            `${pixel} on ${canvas}`);
    }
    const fill = rgb(box.fill);
    let own = 0, all = 0;
    for (let y = Math.ceil(box.top); y < box.bottom; ++y) {
      for (let x = Math.ceil(box.left); x < box.right; ++x, ++all) own += near(at(x, y), fill) ? 1 : 0;
    }
    check(`${what}: ${box.id} shows its colour`, own / all >= 0.2 && !near(fill, canvas),
          `${Math.round(100 * own / all)}% of ${fill}`);
    fills[box.id] = box.fill;
  }
  const marks = await page.$$eval('#form > .option', (all) => all.filter((e) => e.checkVisibility()).map((e) => {
    const r = e.querySelector('.mark').getBoundingClientRect();
    return {id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  }));
  for (const mark of marks) {
    let best = 0;
    for (let y = Math.ceil(mark.top); y < mark.bottom; ++y) {
      for (let x = Math.ceil(mark.left); x < mark.right; ++x) best = Math.max(best, contrast(at(x, y), canvas));
    }
    check(`${what}: ${mark.id}'s mark stands out`, best >= 3, best.toFixed(2));
  }
  const gray = await system(page, 'color', 'GrayText');
  const greyed = await page.$$eval('#form > .option.disabled > span',
                                   (all) => all.filter((e) => e.checkVisibility()).map((e) => getComputedStyle(e).color));
  check(`${what}: greyed-out options in GrayText`, greyed.every((c) => c === gray), `${greyed} vs ${gray}`);
  return {fills, greyed: greyed.length};
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch('chromium');
  try {
    // Each box's colour without forced colours: the kinds of boxes.
    const colours = async (page) => page.$$eval('#form > .edit', (all) => Object.fromEntries(
      all.filter((e) => e.checkVisibility()).map((e) => [e.id, getComputedStyle(e).backgroundColor])));
    const plain = await openProgram(browser, url);
    const plainStart = await colours(plain);
    await click(plain, 'btnComputeALL');
    const plainAnalysis = await colours(plain);
    await plain.close();
    check('several kinds of boxes after Compute ALL Values', new Set(Object.values(plainAnalysis)).size >= 3);

    for (const scheme of ['light', 'dark']) {
      const page = await openProgram(browser, url);
      await forceColours(page, scheme);
      const start = await checkWindow(page, `${scheme}, at the start`);
      expect(`${scheme}: each box's colour at the start`, JSON.stringify(start.fills), JSON.stringify(plainStart));
      await click(page, 'btnComputeALL');
      const analysis = await checkWindow(page, `${scheme}, after Compute ALL Values`);
      expect(`${scheme}: the kinds of boxes apart after Compute ALL Values`, JSON.stringify(analysis.fills),
             JSON.stringify(plainAnalysis));
      check(`${scheme}: greyed-out steps after Compute ALL Values`, analysis.greyed > 0);
      await page.screenshot({path: path.join(require('os').tmpdir(), `ladder-forced-${scheme}.png`)});

      // The keyboard's ring.
      await page.focus('#sVolts');
      await page.keyboard.press('Tab');
      const ring = await page.$eval('#focusRing', (e) => !e.hidden && getComputedStyle(e).outlineStyle);
      expect(`${scheme}: the ring drawn as an outline`, ring, 'solid');
      expect(`${scheme}: in the highlight colour`, await page.$eval('#focusRing', (e) => getComputedStyle(e).outlineColor),
             await system(page, 'color', 'Highlight'));

      // The links and the error box stay readable.
      const canvas = rgb(await system(page, 'backgroundColor', 'Canvas'));
      for (const link of await page.$$eval('#about a', (all) => all.map((a) => getComputedStyle(a).color))) {
        check(`${scheme}: a link readable`, contrast(rgb(link), canvas) >= 4.5, link);
      }
      await click(page, 'btnR2');
      await page.focus('#sR2');
      await page.keyboard.type('x');
      await click(page, 'btnTransfer');
      await page.waitForFunction(() => document.getElementById('errorBox').open);
      const [text, back] = await page.$eval('#errorText', (e) => {
        const box = getComputedStyle(document.getElementById('errorBox'));
        return [getComputedStyle(e).color, box.backgroundColor];
      });
      check(`${scheme}: the error box readable`, contrast(rgb(text), rgb(back)) >= 4.5, `${text} on ${back}`);

      // axe, with the error box open and closed.
      await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
      for (const state of ['error box', 'window']) {
        const violations = await page.evaluate(async () => {
          const r = await axe.run(document, {runOnly: {type: 'tag', values:
            ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']}, resultTypes: ['violations']});
          return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        });
        expect(`${scheme}, ${state}: axe's violations`, violations.join('; '), '');
        if (state === 'error box') await page.keyboard.press('Enter');
      }
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
});
