// The Windows edition against the desktop: the same scripted steps (the
// lesson, the fault cases, seeded random walks) recorded on the desktop
// window (desktop_runner, offscreen) and on the Windows test program under
// Wine (ladder_probe.exe: the program's window, which it drives with the
// messages a click and typed characters send); after every step every
// control's state and caption and every error box must be the same. Under "."
// in English and under "," in German. The lesson and the fault cases again
// with practice on, each step's results typed in as answers: the same states
// once answered.
//
//   node crosscheck_windows.js PATH/TO/desktop_runner PATH/TO/ladder_probe.exe
// (under an X display, with the WINEPREFIX that scripts/test-windows.sh makes)
'use strict';
const path = require('path');
const {LESSON, FAULTS, randomWalk} = require('../crosscheck/scripts.js');
const {record, recordPractising, samePractised, recordOnDesktop, nativeProgram, sameSteps} =
  require('../crosscheck/recorder.js');

const [runner, probe] = process.argv.slice(2).map((p) => path.resolve(p));
const walkSteps = Number(process.env.LADDER_CROSSCHECK_STEPS || 150);

(async () => {
  const scripts = {lesson: LESSON, faults: FAULTS};
  for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, walkSteps);
  let failed = false, compared = 0, practised = 0;
  // Under "," in German: the Windows edition's German against the desktop's.
  for (const [separator, language] of [['.', 'en'], [',', 'de']]) {
    for (const [name, script] of Object.entries(scripts)) {
      const options = {keyboard: name === 'lesson' || name === 'faults'};
      const desktop = await recordOnDesktop(runner, script, separator, language, options);
      const program = nativeProgram('wine', [probe, '--separator', separator, '--lang', language],
                                    'ladder_probe.exe');
      let windows;
      try {
        windows = await record(script, program, undefined, options);
      } finally {
        await program.close();
      }
      failed = !sameSteps(`${name} under "${separator}"`, desktop, windows, 'windows') || failed;
      // Both windows start with the same hint in the status bar, in the language.
      if (!desktop.start.status || windows.start.status !== desktop.start.status) {
        console.error(`FAIL: the status bar at start: desktop "${desktop.start.status}", ` +
                      `windows "${windows.start.status}"`);
        failed = true;
      }
      compared += script.length;
      // With practice on, every step answered as a student answers it: the
      // same states once answered.
      if (name === 'lesson' || name === 'faults') {
        const practising = nativeProgram('wine', [probe, '--separator', separator, '--lang', language,
                                                  '--practice'], 'ladder_probe.exe');
        try {
          const result = await recordPractising(script, practising, desktop, options);
          failed = !samePractised(`${name} practised under "${separator}"`, desktop, result, 'windows') ||
                   failed;
          practised += result.asked;
        } finally {
          await practising.close();
        }
      }
    }
  }
  if (failed) process.exit(1);
  console.log(`ok: ${compared} steps, every control the same on the desktop and on Windows (Wine); ` +
              `${practised} steps answered in practice, the same once answered`);
})().catch((error) => { console.error(error); process.exit(1); });
