// The strongest check of the web edition: the same scripted steps (a whole
// lesson, the fault cases, and seeded random walks of clicks and typed texts)
// played on the desktop window (offscreen, desktop_runner) and on the page in
// Chromium with real mouse and keyboard events; after every step every
// control's visibility, enabled and checked state, colour, read-only flag and
// text, and any error box, must be the same. Under "." and under ",".
//
//   node crosscheck.js PATH/TO/desktop_runner PATH/TO/web-folder
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, openProgram} = require('./browser.js');

const [runner, webFolder] = process.argv.slice(2).map((p) => path.resolve(p));
const walkSteps = Number(process.env.LADDER_CROSSCHECK_STEPS || 150);

const {LESSON, FAULTS, randomWalk} = require('../crosscheck/scripts.js');
const {playOnDesktop, sameSteps} = require('../crosscheck/compare.js');

// What the page shows, in the desktop runner's form.
function pageState() {
  const lines = [];
  for (const element of document.querySelectorAll('#form > [id]')) {
    const input = element.matches('input, button') ? element : element.querySelector('input');
    let line = `${element.id}|${element.checkVisibility() ? 'shown' : 'hidden'}|` +
               `${input && input.disabled ? 'disabled' : 'enabled'}`;
    if (input && (input.type === 'radio' || input.type === 'checkbox')) {
      line += `|${input.checked ? 'checked' : 'unchecked'}`;
    }
    if (element.matches('input[type=text]')) {
      const rgb = getComputedStyle(element).backgroundColor.match(/\d+/g).slice(0, 3).join(',');
      line += `|${rgb}|${element.readOnly ? 'ro' : 'rw'}|${element.value}`;
    }
    lines.push(line);
  }
  return lines.sort();
}

async function playOnPage(page, script) {
  const out = ['step|start', ...(await page.evaluate(pageState))];
  for (const step of script) {
    out.push(`step|${step}`);
    const [verb, name] = step.split(' ', 2);
    const element = await page.$('#' + name);
    const visible = element && await element.evaluate((e) => e.checkVisibility());
    if (!visible) {
      out.push('skipped');
      continue;
    }
    if (verb === 'click') {
      const box = await element.boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    } else {
      const text = step.slice(verb.length + name.length + 2);
      // Into the box as the student does: click it, wait until the keyboard
      // is there, select everything and type over it.
      const box = await element.boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForFunction((id) => document.activeElement && document.activeElement.id === id,
                                 {timeout: 5000}, name);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.press('Delete');
      await page.keyboard.type(text);
    }
    out.push(...(await page.evaluate(pageState)));
    while (await page.evaluate(() => document.getElementById('errorBox').open)) {
      out.push('error|' + await page.$eval('#errorText', (e) => e.textContent));
      await page.keyboard.press('Enter');
    }
  }
  return out;
}

(async () => {
  const server = await serve(webFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const scriptFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-web-')), 'script.txt');
  const scripts = {lesson: LESSON, faults: FAULTS};
  for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, walkSteps);
  let failed = false, compared = 0;
  try {
    for (const [separator, language] of [['.', 'en-US'], [',', 'de-DE']]) {
      for (const [name, script] of Object.entries(scripts)) {
        const desktop = playOnDesktop(runner, scriptFile, script, separator);
        const page = await openProgram(browser, url, language);
        const web = await playOnPage(page, script);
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
