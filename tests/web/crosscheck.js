// The strongest check of the web edition: the same scripted steps (a whole
// lesson, the fault cases, and seeded random walks of clicks and typed texts)
// played on the desktop window (offscreen, desktop_runner) and on the page in
// Chromium or Firefox with real mouse and keyboard events; after every step every
// control's visibility, enabled and checked state, colour, read-only flag,
// text and caption, and any error box, must be the same. Under "." in English
// and under "," in German. The lesson and the fault cases again with practice on, each
// step's results typed in as answers: the same states once answered. In the
// lesson, with and without practice, the keyboard is on the same control
// after every step.
//
//   node crosscheck.js PATH/TO/desktop_runner PATH/TO/web-folder [chromium|firefox]
'use strict';
const path = require('path');
const [runner, webFolder] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const browserName = process.argv[4] || 'chromium';
require('./prepared.js').requirePrepared(webFolder);
const {serve, launch, openProgram} = require('./browser.js');
const {pageDriver} = require('./page_driver.js');

const walkSteps = Number(process.env.LADDER_CROSSCHECK_STEPS || 150);

const {LESSON, FAULTS, randomWalk} = require('../crosscheck/scripts.js');
const {record, recordPractising, samePractised, recordOnDesktop, sameSteps} = require('../crosscheck/recorder.js');

(async () => {
  const server = await serve(webFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(browserName);
  const scripts = {lesson: LESSON, faults: FAULTS};
  for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, walkSteps);
  let failed = false, compared = 0, practised = 0;
  try {
    // Under "," in German: the page's German against the desktop's.
    for (const [separator, language] of [['.', 'en-US'], [',', 'de-DE']]) {
      for (const [name, script] of Object.entries(scripts)) {
        const options = {keyboard: name === 'lesson' || name === 'faults'};
        const desktop = await recordOnDesktop(runner, script, separator, language.slice(0, 2), options);
        const page = await openProgram(browser, url, language);
        const web = await record(script, pageDriver(page), undefined, options);
        await page.close();
        failed = !sameSteps(`${name} under "${separator}"`, desktop, web, 'web') || failed;
        compared += script.length;
        // With practice on, every step answered as a student answers it: the
        // same states once answered.
        if (name === 'lesson' || name === 'faults') {
          const practising = await openProgram(browser, url + '?practice=1', language);
          const result = await recordPractising(script, pageDriver(practising), desktop, options);
          await practising.close();
          failed = !samePractised(`${name} practised under "${separator}"`, desktop, result, 'web') || failed;
          practised += result.asked;
          if (practising.problems.length) {
            console.error(`FAIL: the page reported ${practising.problems.join('; ')}`);
            failed = true;
          }
        }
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
  console.log(`ok: ${compared} steps, every control the same on the desktop and the page; ` +
              `${practised} steps answered in practice, the same once answered`);
})().catch((error) => { console.error(error); process.exit(1); });
