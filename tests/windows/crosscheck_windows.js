// The Windows edition against the desktop: the same scripted steps (the
// lesson, the fault cases, seeded random walks) played on the desktop window
// (desktop_runner, offscreen) and on Ladder.exe under Wine (its --replay
// hook sends the button clicks and typed characters as Windows messages);
// after every step every control's state and every error box must be the
// same. Under "." and under ",".
//
//   node crosscheck_windows.js PATH/TO/desktop_runner PATH/TO/Ladder.exe
// (under an X display, with WINEPREFIX set up by run_wine_tests.sh)
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {LESSON, FAULTS, randomWalk} = require('../crosscheck/scripts.js');
const {playOnDesktop, sameSteps} = require('../crosscheck/compare.js');

const [runner, program] = process.argv.slice(2).map((p) => path.resolve(p));
const walkSteps = Number(process.env.LADDER_CROSSCHECK_STEPS || 150);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-windows-'));
const windowsPath = (p) => 'Z:' + p.replace(/\//g, '\\');

function lines(text) {
  return text.split('\n').map((l) => l.replace(/\r$/, '')).filter((l) => l.length > 0);
}

const scripts = {lesson: LESSON, faults: FAULTS};
for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, walkSteps);
let failed = false, compared = 0;
for (const separator of ['.', ',']) {
  for (const [name, script] of Object.entries(scripts)) {
    const file = path.join(folder, 'script.txt');
    const out = path.join(folder, 'out.txt');
    fs.rmSync(out, {force: true});
    const desktop = playOnDesktop(runner, file, script, separator);
    execFileSync('wine', [program, '--replay', windowsPath(file), '--out', windowsPath(out),
                          '--separator', separator], {stdio: 'ignore', timeout: 120000});
    const windows = lines(fs.readFileSync(out, 'utf8'));
    failed = !sameSteps(`${name} under "${separator}"`, desktop, windows, 'windows') || failed;
    compared += script.length;
  }
}
if (failed) process.exit(1);
console.log(`ok: ${compared} steps, every control the same on the desktop and on Windows (Wine)`);
