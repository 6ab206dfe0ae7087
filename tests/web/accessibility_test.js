// The page as a keyboard user, a screen reader and an unsteady hand meet it:
// axe-core's audit of the WCAG 2.x A and AA rules in three states (at start,
// after a whole analysis, with the error box open; the first two also where
// the page shows the window smaller, at 1366 x 768 and 1024 x 768), targets
// a finger hits that draw nothing and leave every control where it was, the
// accessibility tree holding each shown control with its name, role and
// value and nothing hidden, a focus ring that is easy to see at every size of
// the window, the keyboard back where it was after the error box, and the
// live region.
//
//   node accessibility_test.js PATH/TO/web-folder [chromium|firefox]
//
// Firefox has no DevTools protocol, so the accessibility tree is read in
// Chromium only; everything else runs in both.
'use strict';
const {readPng} = require('../lib/png.js');
const path = require('path');
const which = process.argv[3] || 'chromium';
const EXECUTABLES = {chromium: process.env.CHROMIUM || '/usr/bin/chromium',
                     firefox: process.env.FIREFOX || '/usr/bin/firefox-esr'};
if (!EXECUTABLES[which]) {
  console.error(`unknown browser ${which}: chromium or firefox`);
  process.exit(2);
}
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]),
                                         {packages: ['puppeteer-core', 'axe-core'], browser: EXECUTABLES[which]});
const {serve, launch, openProgram} = require('./browser.js');
const {failures, expect, check, report} = require('../lib/checks.js');
const {pageDriver} = require('./page_driver.js');
const {audit: auditPage} = require('./axe_audit.js');

// The analysis after Compute ALL Values: the powers and the Thevenin chain.
const POWERS_AND_THEVENIN = ['btnShow_Power_Values', 'btnCompute_EOC', 'btnCompute_R_Thev', 'btnComputeRL_Values'];
const WINDOW = {x: 0, y: 0, width: 1400, height: 800};
// The window's colour and every colour a box takes, as RGB.
const PALETTE = {
  'sky blue': [166, 202, 240], lime: [0, 255, 0], yellow: [255, 255, 0], olive: [128, 128, 0],
  grey: [128, 128, 128], silver: [192, 192, 192], aqua: [0, 255, 255], fuchsia: [255, 0, 255],
  'money green': [192, 220, 192], white: [255, 255, 255],
};
// The names the desktop's screen readers hear for these controls (the
// window tests read them from Qt).
const DESKTOP_NAMES = [
  ['nmeER1', 'textbox', 'R1 voltage'],
  ['nmeIRL', 'textbox', 'RL current'],
  ['nmeR2', 'textbox', 'R2'],
  ['nmeReq2', 'textbox', 'R(eq2)'],
  ['nmeSourceCurrent', 'textbox', 'Source current'],
  ['sVolts', 'textbox', 'Source voltage input'],
  ['sR3', 'textbox', 'R3 input'],
  ['btnTransfer', 'radio', 'Transfer Source Values'],
  ['btnR1', 'radio', 'Change R1'],
  ['btnSource', 'radio', 'Change source voltage'],
  ['ckEnable_Comments', 'checkbox', 'Enable Comments'],
  ['nmeEXIT', 'button', 'EXIT'],
];

const luminance = ([r, g, b]) => {
  const linear = (c) => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
};
const contrast = (a, b) => {
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// axe-core over the whole page (axe_audit.js), named with the browser.
const audit = (page, state) => auditPage(page, `${which}, ${state}`);

// The option buttons' and the check box's targets: over their whole row, at
// least 24 x 24 window pixels, and 24 x 24 CSS pixels on the screen however
// small the window is shown where the student can use them, overlapping no
// other control's, while every control stays at its design place (the
// element a test or a tool finds by its id).
async function checkTargets(page, state) {
  const problems = await page.evaluate(() => {
    const out = [];
    const form = document.getElementById('form').getBoundingClientRect();
    const scale = form.width / 1400;
    // On the window, within what the engines' rounding of a scaled window
    // leaves (Firefox: up to 0.02 window pixels).
    const slack = 0.05;
    const rectOf = (e) => {
      const r = e.getBoundingClientRect();
      return {left: (r.left - form.left) / scale, top: (r.top - form.top) / scale,
              width: r.width / scale, height: r.height / scale};
    };
    const overlap = (a, b) => a.left < b.left + b.width - slack && b.left < a.left + a.width - slack &&
                              a.top < b.top + b.height - slack && b.top < a.top + a.height - slack;
    const targets = [];
    for (const element of document.querySelectorAll('#form > [id]')) {
      if (!element.checkVisibility()) continue;
      const place = rectOf(element);
      const design = ['left', 'top', 'width', 'height'].map((side) => parseFloat(element.style[side]));
      if (element.matches('.edit, .option, .push') &&
          [place.left, place.top, place.width, place.height].some((v, i) => Math.abs(v - design[i]) > slack)) {
        out.push(`${element.id} is at ${JSON.stringify(place)}, designed at ${design}`);
      }
      const input = element.matches('input, button') ? element : element.querySelector('input.target');
      if (!input) continue;
      const target = rectOf(input);
      if (element.matches('.option')) {
        const screen = input.getBoundingClientRect();
        if (target.width < 24 - slack || target.height < 24 - slack) {
          out.push(`${element.id}'s target is ${target.width} x ${target.height}`);
        }
        if (!input.disabled && (screen.width < 24 - slack || screen.height < 24 - slack)) {
          out.push(`${element.id}'s target is ${screen.width} x ${screen.height} CSS pixels`);
        }
        if (target.left > place.left + slack || target.top > place.top + slack ||
            target.left + target.width < place.left + place.width - slack ||
            target.top + target.height < place.top + place.height - slack) {
          out.push(`${element.id}'s target leaves part of its row`);
        }
      }
      targets.push([element.id, target]);
    }
    for (let i = 0; i < targets.length; ++i) {
      for (let j = i + 1; j < targets.length; ++j) {
        if (overlap(targets[i][1], targets[j][1])) out.push(`${targets[i][0]} and ${targets[j][0]} overlap`);
      }
    }
    return out;
  });
  for (const problem of problems) failures.push(`targets, ${state}: ${problem}`);
}

// The targets draw nothing: the window is the same pixel for pixel with them
// taken away.
async function checkTargetsDrawNothing(page, state) {
  // (A hidden input gives up the keyboard, and its ring with it.)
  await page.evaluate(() => document.activeElement && document.activeElement.blur && document.activeElement.blur());
  await page.mouse.move(1399, 799);
  await frame(page);
  const withTargets = await page.screenshot({clip: WINDOW});
  // (Through the style sheet objects: the page's policy refuses a style tag.)
  await page.evaluate(() => {
    const hide = new CSSStyleSheet();
    hide.replaceSync('#form .option .target { visibility: hidden !important; }');
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, hide];
  });
  await frame(page);
  const without = await page.screenshot({clip: WINDOW});
  await page.evaluate(() => { document.adoptedStyleSheets = document.adoptedStyleSheets.slice(0, -1); });
  await frame(page);
  check(`${state}: the targets change no pixel of the window`, withTargets.equals(without));
}

// The accessibility tree (Chromium's): every shown box and button with the
// role, name, value and state the desktop gives it, the option buttons and
// check box named by their captions where the shared table does not name
// them, and nothing of a hidden control or a cut-off caption.
async function checkTree(page, state) {
  const controls = await page.evaluate(() => Array.from(document.querySelectorAll('#form > [id]')).map((e) => {
    const input = e.matches('input, button') ? e : e.querySelector('input.target');
    const caption = e.matches('.push, .label') ? e.textContent : e.matches('.option') ? e.querySelector('span').textContent : null;
    return {id: e.id, kind: e.className.split(' ')[0], shown: e.checkVisibility(), caption,
            type: input ? input.type : null, value: input && input.type === 'text' ? input.value : null,
            checked: input ? input.checked : null, disabled: input ? input.disabled : null,
            readOnly: input ? input.readOnly : null, label: input ? input.getAttribute('aria-label') : null};
  }));
  const tree = await page.accessibility.snapshot();
  const texts = new Set();
  const collect = (node) => {
    if (node.role === 'StaticText' || node.role === 'text') texts.add(node.name);
    (node.children || []).forEach(collect);
  };
  collect(tree);
  const shownLabels = new Set(controls.filter((c) => c.kind === 'label' && c.shown).map((c) => c.caption));
  const anchors = new Map(DESKTOP_NAMES.map(([id, role, name]) => [id, {role, name}]));
  const roles = {text: 'textbox', radio: 'radio', checkbox: 'checkbox', submit: 'button', button: 'button'};
  for (const control of controls) {
    if (control.kind === 'label' || control.kind === 'status') {
      if (!control.shown && control.caption && !shownLabels.has(control.caption) && texts.has(control.caption)) {
        failures.push(`tree, ${state}: the hidden label ${control.id} "${control.caption}" is read`);
      }
      continue;
    }
    if (control.kind === 'option' && control.caption && !shownLabels.has(control.caption) && texts.has(control.caption)) {
      failures.push(`tree, ${state}: ${control.id}'s caption "${control.caption}" is read as text`);
    }
    const selector = `#${control.id}` + (control.kind === 'option' ? ' input.target' : '');
    const node = await page.accessibility.snapshot({root: await page.$(selector)});
    if (!control.shown) {
      check(`tree, ${state}: hidden ${control.id} is not in the tree`, node === null, JSON.stringify(node));
      continue;
    }
    if (!node) {
      failures.push(`tree, ${state}: shown ${control.id} is not in the tree`);
      continue;
    }
    const what = `tree, ${state}, ${control.id}`;
    expect(`${what}: role`, node.role, roles[control.type]);
    if (anchors.has(control.id)) expect(`${what}: the desktop's role`, node.role, anchors.get(control.id).role);
    const anchor = anchors.get(control.id);
    let name = control.label; // edit boxes: the shared table's name, which the program gave
    if (anchor) name = anchor.name;
    else if (control.kind !== 'edit' && !/^btn(Source|R\d|RL|Buffer\d)$/.test(control.id)) name = control.caption;
    check(`${what}: a name`, Boolean(name));
    expect(`${what}: name`, node.name, name);
    if (control.kind === 'edit') {
      expect(`${what}: value`, node.value || '', control.value);
      expect(`${what}: read-only`, Boolean(node.readonly), control.readOnly);
    }
    if (control.kind === 'option') expect(`${what}: checked`, node.checked === true, control.checked);
    expect(`${what}: greyed out`, Boolean(node.disabled), control.disabled);
  }
  for (const leaked of ['RadioButton1', 'btnSource']) check(`tree, ${state}: "${leaked}" is not read`, !texts.has(leaked));
  return tree;
}

// The page fits the window to a new size a task after the resize (never
// below its smallest scale): wait for it.
async function fitted(page) {
  await page.waitForFunction(() => {
    const about = document.getElementById('about').offsetHeight;
    const scale = Math.max(Math.min(innerWidth / 1400, (innerHeight - about) / 800), ladderMinimumScale);
    return Math.abs(document.getElementById('form').getBoundingClientRect().width - 1400 * scale) < 0.5;
  });
  await frame(page);
}

// The focus ring around a control: it changes pixels only around the
// control, and each side shows at least 2 screen pixels in a row that
// contrast 3:1 or more with what was there before and with the control's
// own colour.
async function checkFocusRing(page, id, where) {
  const selector = '#' + id + (await page.$eval('#' + id, (e) => e.matches('.option')) ? ' input.target' : '');
  await page.evaluate(() => document.activeElement && document.activeElement.blur && document.activeElement.blur());
  // Where the page scrolls, to the control and its surroundings first.
  await page.$eval('#' + id, (e) => e.scrollIntoView({block: 'center', inline: 'center'}));
  await frame(page);
  const box = await page.$eval('#' + id, (e) => {
    const r = e.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  });
  const margin = 12;
  const clip = {x: Math.max(0, Math.floor(box.left) - margin), y: Math.max(0, Math.floor(box.top) - margin)};
  clip.width = Math.ceil(box.right) + margin - clip.x;
  clip.height = Math.ceil(box.bottom) + margin - clip.y;
  const before = await page.screenshot({clip});
  await page.focus(selector);
  await frame(page);
  check(`${where}: the ring is shown for ${id}`, await page.$eval('#focusRing', (e) => !e.hidden));
  const after = await page.screenshot({clip});
  const scale = await page.$eval('#form', (e) => e.getBoundingClientRect().width / 1400);
  const unit = Number(await page.$eval('#focusRing', (e) => e.style.getPropertyValue('--ring-unit'))) || 1;
  const dpr = (await page.evaluate(() => window.devicePixelRatio)) || 1;
  // (Read here: the page's policy shows no picture from a data: address.)
  const [old, now] = [before, after].map(readPng);
  const at = (image, x, y) => image.at(x, y);

  const k = dpr; // screen pixels per CSS pixel of the viewport
  const edge = {left: (box.left - clip.x) * k, top: (box.top - clip.y) * k,
                right: (box.right - clip.x) * k, bottom: (box.bottom - clip.y) * k};
  // Changes only within the ring's reach and a pixel of smoothing.
  const reach = 4 * unit * scale * k + 1.5;
  let outside = 0;
  for (let y = 0; y < now.height; ++y) {
    for (let x = 0; x < now.width; ++x) {
      const changed = at(old, x, y).some((c, i) => c !== at(now, x, y)[i]);
      if (changed && (x < edge.left - reach || x > edge.right + reach || y < edge.top - reach || y > edge.bottom + reach)) ++outside;
    }
  }
  expect(`${where}: pixels changed away from ${id}`, outside, 0);
  const fill = at(old, (edge.left + edge.right) / 2, edge.top + 3 * k); // the control's colour inside its top edge
  const sides = {
    top: (d) => [(edge.left + edge.right) / 2, edge.top - d], bottom: (d) => [(edge.left + edge.right) / 2, edge.bottom - 1 + d],
    left: (d) => [edge.left - d, (edge.top + edge.bottom) / 2], right: (d) => [edge.right - 1 + d, (edge.top + edge.bottom) / 2],
  };
  for (const [side, point] of Object.entries(sides)) {
    let run = 0, best = 0;
    for (let d = 1; d <= Math.ceil(reach); ++d) {
      const [x, y] = point(d);
      if (x < 0 || y < 0 || x >= now.width || y >= now.height) break;
      const pixel = at(now, x, y);
      run = contrast(pixel, at(old, x, y)) >= 3 && contrast(pixel, fill) >= 3 ? run + 1 : 0;
      best = Math.max(best, run);
    }
    check(`${where}: the ring's ${side} side around ${id} is 2 screen pixels or more at 3:1`, best >= 2, `${best}`);
  }
}

// The ring's own colours against the window and every box colour.
async function checkRingColours(page) {
  const shadow = await page.$eval('#focusRing', (e) => getComputedStyle(e).boxShadow);
  const colours = (shadow.match(/rgba?\([^)]*\)/g) || []).map((c) => c.match(/\d+/g).slice(0, 3).map(Number));
  expect('the ring has two colours', colours.length, 2);
  if (colours.length < 2) return;
  for (const [name, rgb] of Object.entries(PALETTE)) {
    check(`the ring's inner colour stands out 3:1 against ${name}`, contrast(colours[0], rgb) >= 3,
          contrast(colours[0], rgb).toFixed(2));
  }
  check('the ring\'s outer colour sets it off from the inner', contrast(colours[0], colours[1]) >= 3);
}

report(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(which);
  const chromium = which === 'chromium';
  try {
    const page = await openProgram(browser, url);
    const driver = pageDriver(page);

    // At start.
    await audit(page, 'start');
    await checkTargets(page, 'start');
    await checkTargetsDrawNothing(page, 'start');
    if (chromium) await checkTree(page, 'start');
    await checkRingColours(page);

    // A click in a target's margin beyond its row is the button's click.
    const margin = await page.evaluate(() => {
      const row = document.getElementById('btnComputeALL').getBoundingClientRect();
      const target = document.querySelector('#btnComputeALL input.target').getBoundingClientRect();
      return {x: row.left + row.width / 2, y: (target.top + row.top) / 2, outside: target.top < row.top};
    });
    check('Compute ALL Values\' target reaches beyond its row', margin.outside);
    await page.mouse.click(margin.x, margin.y);
    expect('clicked in the margin: R1 voltage', await page.$eval('#nmeER1', (e) => e.value), '5.273 V');
    const told = await page.$eval('#announcer', (e) => e.textContent);
    check('the live region tells what Compute ALL Values showed', told.length > 0);
    expect('the live region is polite', await page.$eval('#announcer', (e) => e.getAttribute('aria-live')), 'polite');

    // After Compute ALL Values, Show_Power_Values and the Thevenin chain.
    for (const id of POWERS_AND_THEVENIN) await driver.click(id);
    expect('R_Thev shown', await page.$eval('#nmeR_Thev', (e) => e.value), '15.343 K');
    await audit(page, 'analysis');
    await checkTargets(page, 'analysis');
    await checkTargetsDrawNothing(page, 'analysis');
    if (chromium) {
      const tree = await checkTree(page, 'analysis');
      const statuses = [];
      const find = (node) => { if (node.role === 'status') statuses.push(node); (node.children || []).forEach(find); };
      find(await page.accessibility.snapshot({interestingOnly: false}));
      expect('the live region is in the tree as a status', statuses.length, 1);
      if (statuses.length) {
        const words = [];
        const read = (node) => { if (node.role === 'StaticText') words.push(node.name); (node.children || []).forEach(read); };
        read(statuses[0]);
        expect('the status reads what the live region holds', words.join(''),
               await page.$eval('#announcer', (e) => e.textContent));
      }
    }

    // With the working's panel open (F2): its headings and lines read in order,
    // its new lines told by its own live region; then Escape closes it.
    await page.keyboard.press('F2');
    check('F2 opens the working', await page.$eval('#workingPanel', (e) => e.checkVisibility()));
    await audit(page, 'working open');
    expect('the working\'s live region is polite',
           await page.$eval('#workingNews', (e) => e.getAttribute('aria-live')), 'polite');
    check('the working lists the lines', (await page.$$('#working li')).length > 0);
    await page.keyboard.press('Escape');
    check('Escape closes the working', !(await page.$eval('#workingPanel', (e) => e.checkVisibility())));

    // The focus ring on a box of every colour shown, an option button, the
    // check box and the push button, with the window at its size and at half.
    const boxes = await page.evaluate(() => {
      const byColour = new Map();
      for (const e of document.querySelectorAll('#form > input.edit')) {
        if (e.checkVisibility() && !byColour.has(e.style.backgroundColor)) byColour.set(e.style.backgroundColor, e.id);
      }
      return Array.from(byColour.values());
    });
    check('boxes of several colours to focus', boxes.length >= 3, boxes.join(' '));
    const focusables = boxes.concat(['btnR1', 'btnComputeALL', 'ckEnable_Comments', 'nmeEXIT']);
    for (const [width, height] of [[1400, 818], [700, 418]]) {
      await page.setViewport({width, height});
      await fitted(page);
      for (const id of focusables) await checkFocusRing(page, id, `window at ${width} x ${height}`);
    }
    await page.setViewport({width: 1400, height: 818});
    await frame(page);

    // The keyboard reaches the ring too: Tab from a box to the next control.
    await page.focus('#sVolts');
    await page.keyboard.press('Tab');
    await frame(page);
    const ringAround = await page.evaluate(() => {
      const ring = document.getElementById('focusRing');
      const control = document.activeElement.closest('#form > *');
      return !ring.hidden && control && ring.style.left === control.style.left && ring.style.top === control.style.top;
    });
    check('after Tab the ring is around the focused control', ringAround);

    // With the error box open; the keyboard then goes to the input box at
    // fault (a text that does not parse), as the program sends it.
    await driver.click('btnR2');
    await driver.type('sR2', 'abc');
    await page.evaluate(() => {
      window.focusAtClick = null;
      window.addEventListener('click', () => {
        const e = document.activeElement;
        window.focusAtClick = e && e.closest('[id]') ? e.closest('[id]').id : null;
      }, {capture: true, once: true});
    });
    await driver.click('btnTransfer');
    expect('error box open', await page.$eval('#errorBox', (e) => e.open), true);
    await audit(page, 'error box');
    expect('the ring leaves the window while the box is open', await page.$eval('#focusRing', (e) => e.hidden), true);
    const focusedBefore = await page.evaluate(() => window.focusAtClick);
    check('a control had the keyboard when the box opened', Boolean(focusedBefore));
    await page.keyboard.press('Enter');
    expect('error box closed', await page.$eval('#errorBox', (e) => e.open), false);
    await frame(page);
    expect('the keyboard in the box at fault', await page.evaluate(() => {
      const e = document.activeElement;
      return e && e.closest('[id]') ? e.closest('[id]').id : null;
    }), 'sR2');
    check('the ring is back around it', await page.$eval('#focusRing', (e) => !e.hidden));

    if (page.problems.length) failures.push('page errors: ' + page.problems.join('; '));
    await page.close();

    // Where the page shows the window smaller (a school laptop, a tablet):
    // the audit and the targets at the start and after the analysis.
    for (const [width, height] of [[1366, 768], [1024, 768]]) {
      const small = await openProgram(browser, url);
      await small.setViewport({width, height});
      await fitted(small);
      const where = `${width} x ${height}`;
      await audit(small, `${where}, start`);
      await checkTargets(small, `${where}, start`);
      const smallDriver = pageDriver(small);
      for (const id of ['btnComputeALL', ...POWERS_AND_THEVENIN]) await smallDriver.click(id);
      expect(`${where}: R_Thev shown`, await small.$eval('#nmeR_Thev', (e) => e.value), '15.343 K');
      await audit(small, `${where}, analysis`);
      await checkTargets(small, `${where}, analysis`);
      await small.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  return `ok: the page passes the audit and reads, targets and shows its focus as it should in ${which}`;
});
