// What a Windows screen reader hears of every control, against what the
// desktop's screen readers hear. The Windows test program (ladder_probe.exe,
// the program's real window) computes every value and shows the power values;
// then a second process (msaa_client.exe) asks each of the window's controls
// for its accessible object through MSAA, as a screen reader does. For every
// control the student can see, its name, role, value and the states a
// student hears (unavailable, checked, read-only) must be what the desktop
// window (desktop_runner, offscreen, through Qt's accessibility interface)
// tells after the same clicks; every hidden control must say it is invisible.
//
//   node accessibility_windows.js PATH/TO/desktop_runner PATH/TO/ladder_probe.exe \
//        PATH/TO/msaa_client.exe
// (under an X display, with the WINEPREFIX that scripts/test-windows.sh makes)
'use strict';
const path = require('path');
const {execFile} = require('child_process');
const {nativeProgram} = require('../crosscheck/recorder.js');

const [runner, probe, client] = process.argv.slice(2).map((p) => path.resolve(p));
const STEPS = ['btnComputeALL', 'btnShow_Power_Values'];

// MSAA's numbers, as the desktop's facts spell them.
const ROLES = {42: 'edit', 41: 'label', 45: 'radio', 44: 'check', 43: 'push', 23: 'statusbar'};
const STATE = {unavailable: 0x1, checked: 0x10, readOnly: 0x40, invisible: 0x8000};

async function factsAfterSteps(program) {
  try {
    for (const name of STEPS) await program.click(name);
    return await program.state();
  } finally {
    if (!program.keepOpen) await program.close();
  }
}

function runClient() {
  return new Promise((resolve, reject) => {
    execFile('wine', [client], {timeout: 60000, maxBuffer: 16 << 20}, (error, stdout, stderr) => {
      if (error) return reject(new Error(`msaa_client.exe failed: ${error.message}\n${stderr}`));
      resolve(stdout.split(/\r?\n/).filter((line) => line.startsWith('{')).map((l) => JSON.parse(l)));
    });
  });
}

// What the screen reader heard of one window, in the desktop's words.
function heard(answer) {
  const state = answer.state || 0;
  return {
    name: answer.name || '',
    role: ROLES[answer.role] || `role ${answer.role}`,
    value: answer.value || '',
    unavailable: (state & STATE.unavailable) !== 0,
    checked: (state & STATE.checked) !== 0,
    readOnly: (state & STATE.readOnly) !== 0,
  };
}

(async () => {
  const desktop = await factsAfterSteps(
    nativeProgram(runner, ['--separator', '.', '--lang', 'en'], 'desktop_runner'));
  const windowsProgram = nativeProgram('wine', [probe, '--separator', '.', '--lang', 'en'],
                                       'ladder_probe.exe');
  windowsProgram.keepOpen = true;
  let windows, answers;
  try {
    windows = await factsAfterSteps(windowsProgram);
    answers = await runClient(); // while the program's window is there to ask
  } finally {
    await windowsProgram.close();
  }

  const failures = [];
  const byHandle = new Map(answers.map((a) => [a.handle, a]));
  const onDesktop = new Map(desktop.controls.map((c) => [c.name, c]));
  let compared = 0, hidden = 0;
  for (const control of windows.controls) {
    const answer = byHandle.get(control.handle);
    if (!answer) {
      failures.push(`${control.name}: not among the window's children`);
      continue;
    }
    if (answer.result !== '0x00000000') {
      failures.push(`${control.name}: AccessibleObjectFromWindow returned ${answer.result}`);
      continue;
    }
    const invisible = (answer.state & STATE.invisible) !== 0;
    if (invisible === control.shown) {
      failures.push(`${control.name}: ${control.shown ? 'shown' : 'hidden'}, but its state ` +
                    `0x${answer.state.toString(16)} says ${invisible ? '' : 'not '}invisible`);
    }
    if (!control.shown) {
      ++hidden;
      continue;
    }
    const there = onDesktop.get(control.name);
    if (!there || !there.shown) {
      failures.push(`${control.name}: shown on Windows, not on the desktop`);
      continue;
    }
    const said = heard(answer);
    for (const [fact, expected] of Object.entries(there.accessible)) {
      if (said[fact] !== expected) {
        failures.push(`${control.name}: ${fact} ${JSON.stringify(said[fact])} on Windows, ` +
                      `${JSON.stringify(expected)} on the desktop`);
      }
    }
    ++compared;
  }
  if (compared === 0 || hidden === 0) {
    failures.push(`${compared} shown and ${hidden} hidden controls read: the window is not as ` +
                  'the steps leave it');
  }
  if (failures.length) {
    for (const failure of failures) console.error(`FAIL: ${failure}`);
    process.exit(1);
  }
  console.log(`ok: ${compared} shown controls heard as on the desktop (name, role, value, ` +
              `unavailable, checked, read-only), ${hidden} hidden ones invisible`);
})().catch((error) => { console.error(error); process.exit(1); });
