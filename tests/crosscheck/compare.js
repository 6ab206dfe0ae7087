// What every edition's comparison with the desktop shares: playing a script
// on the desktop window (desktop_runner) and finding the first line where
// another edition's states differ.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');

// The desktop's states after every step of the script, one line each.
function playOnDesktop(runner, scriptFile, script, separator) {
  fs.writeFileSync(scriptFile, script.join('\n') + '\n');
  const output = execFileSync(runner, [scriptFile, '--separator', separator],
                              {encoding: 'utf8', maxBuffer: 1 << 28,
                               stdio: ['ignore', 'pipe', 'ignore']});
  return output.split('\n').map((line) => line.replace(/\r$/, '')).filter((line) => line.length > 0);
}

// True when both list the same states; otherwise says where they part.
function sameSteps(what, desktop, other, otherName) {
  let step = 'start';
  for (let i = 0; i < Math.max(desktop.length, other.length); ++i) {
    if (desktop[i] && desktop[i].startsWith('step|')) step = desktop[i].slice(5);
    if (desktop[i] !== other[i]) {
      console.error(`FAIL: ${what}, after "${step}":\n` +
                    `  desktop: ${desktop[i]}\n  ${(otherName + ':').padEnd(8)} ${other[i]}`);
      return false;
    }
  }
  return true;
}

module.exports = {playOnDesktop, sameSteps};
