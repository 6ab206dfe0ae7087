// The strongest check of the web edition: the same scripted steps (a whole
// lesson, the fault cases, and seeded random walks of clicks and typed texts)
// played on the desktop window (offscreen, desktop_runner) and on the page in
// Chromium with real mouse and keyboard events; after every step every
// control's visibility, enabled and checked state, colour, read-only flag and
// text, and any error box, must be the same. Under "." and under ",".
//
//   node crosscheck.js PATH/TO/desktop_runner PATH/TO/web-folder
'use strict';
const path = require('path');
const [runner, webFolder] = process.argv.slice(2).map((p) => path.resolve(p));
require('./prepared.js').requirePrepared(webFolder);
const {serve, launch, openProgram} = require('./browser.js');

const walkSteps = Number(process.env.LADDER_CROSSCHECK_STEPS || 150);

const {LESSON, FAULTS, randomWalk} = require('../crosscheck/scripts.js');
const {record, recordOnDesktop, sameSteps} = require('../crosscheck/recorder.js');

// What the page shows of every control, as the recorder takes it.
function pageFacts() {
  const facts = [];
  for (const element of document.querySelectorAll('#form > [id]')) {
    const input = element.matches('input, button') ? element : element.querySelector('input');
    const control = {name: element.id, shown: element.checkVisibility(),
                     enabled: !(input && input.disabled)};
    if (input && (input.type === 'radio' || input.type === 'checkbox')) {
      control.checked = input.checked;
    }
    if (element.matches('input[type=text]')) {
      control.fill = getComputedStyle(element).backgroundColor.match(/\d+/g).slice(0, 3).map(Number);
      control.readOnly = element.readOnly;
      control.text = element.value;
    }
    facts.push(control);
  }
  return facts;
}

// The page in Chromium, driven with real mouse and keyboard events.
function pageDriver(page) {
  const centre = async (name) => {
    const box = await (await page.$('#' + name)).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  };
  return {
    async state() {
      const controls = await page.evaluate(pageFacts);
      const errors = [];
      while (await page.evaluate(() => document.getElementById('errorBox').open)) {
        errors.push(await page.$eval('#errorText', (e) => e.textContent));
        await page.keyboard.press('Enter');
      }
      return {controls, errors};
    },
    click: centre,
    // Into the box as the student does: click it, wait until the keyboard is
    // there, select everything and type over it.
    async type(name, text) {
      await centre(name);
      await page.waitForFunction((id) => document.activeElement && document.activeElement.id === id,
                                 {timeout: 5000}, name);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.press('Delete');
      await page.keyboard.type(text);
    },
  };
}

(async () => {
  const server = await serve(webFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const scripts = {lesson: LESSON, faults: FAULTS};
  for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, walkSteps);
  let failed = false, compared = 0;
  try {
    for (const [separator, language] of [['.', 'en-US'], [',', 'de-DE']]) {
      for (const [name, script] of Object.entries(scripts)) {
        const desktop = await recordOnDesktop(runner, script, separator);
        const page = await openProgram(browser, url, language);
        const web = await record(script, pageDriver(page));
        await page.close();
        failed = !sameSteps(`${name} under "${separator}"`, desktop, web, 'web') || failed;
        compared += script.length;
        if (page.problems.length) {
          console.error(`FAIL: the page reported ${page.problems.join('; ')}`);
          failed = true;
        }
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (failed) process.exit(1);
  console.log(`ok: ${compared} steps, every control the same on the desktop and the page`);
})().catch((error) => { console.error(error); process.exit(1); });
