// The step recorder every cross-edition comparison shares. It plays a script
// of user steps (scripts.js) through a driver, one per edition, and writes
// after every step one line a control (name, shown, enabled, checked; for an
// edit box its colour, read-only flag and text; for a label or a button its
// caption) and one line an error box,
// so that two editions compare line by line. A step on a control the student
// cannot see is skipped, and says so.
//
// A driver answers state() with {controls: [{name, shown, enabled, checked?,
// fill?: [r, g, b], readOnly?, text?, caption?, need?, room?}], errors: [text],
// working: [line]} (the working: each circuit's heading and its lines)
// (the error boxes shown since the last state; need and room are a caption's
// width and its control's in pixels, which the fit test reads), and performs
// click(name) and type(name, text) as a user would. nativeProgram() is the driver of a test program that answers
// over standard input and output (tests/crosscheck/probe.h).
'use strict';
const {spawn} = require('child_process');
const readline = require('readline');

// "type sR1 4.7" -> {verb: 'type', name: 'sR1', text: '4.7'}; the text is
// everything after the name's space, spaces included.
function parseStep(step) {
  const [verb, name] = step.split(' ', 2);
  return {verb, name, text: step.slice(verb.length + name.length + 2)};
}

function stateLines({controls, errors, working = []}) {
  const lines = controls.map((c) => {
    let line = `${c.name}|${c.shown ? 'shown' : 'hidden'}|${c.enabled ? 'enabled' : 'disabled'}`;
    if (c.checked !== undefined) line += `|${c.checked ? 'checked' : 'unchecked'}`;
    if (c.fill) line += `|${c.fill.join(',')}|${c.readOnly ? 'ro' : 'rw'}|${c.text}`;
    if (c.caption !== undefined) line += `|${c.caption}`;
    return line;
  });
  return [...lines.sort(), ...errors.map((error) => `error|${error}`),
          ...working.map((line) => `working|${line}`)];
}

async function record(script, driver) {
  let facts = await driver.state();
  const out = ['step|start', ...stateLines(facts)];
  for (const step of script) {
    out.push(`step|${step}`);
    const {verb, name, text} = parseStep(step);
    const control = facts.controls.find((c) => c.name === name);
    if (!control || !control.shown) {
      out.push('skipped');
      continue;
    }
    if (verb === 'click') {
      await driver.click(name);
    } else {
      await driver.type(name, text);
    }
    facts = await driver.state();
    out.push(...stateLines(facts));
  }
  return out;
}

// A test program started for one script: `command args`, one request a line
// (with `environment` added to this process's own, where given).
function nativeProgram(command, args, what, environment = {}) {
  const child = spawn(command, args, {stdio: ['pipe', 'pipe', 'ignore'],
                                      env: {...process.env, ...environment}});
  const waiting = [];
  let ended = null;
  readline.createInterface({input: child.stdout}).on('line', (line) => {
    const next = waiting.shift();
    if (next) next.resolve(line.replace(/\r$/, ''));
  });
  child.on('exit', (code, signal) => {
    ended = new Error(`${what} ended (${signal || 'status ' + code}) before it answered`);
    for (const next of waiting.splice(0)) next.reject(ended);
  });
  const ask = (request) => new Promise((resolve, reject) => {
    if (ended) return reject(ended);
    waiting.push({resolve, reject});
    child.stdin.write(request + '\n');
  });
  const done = async (request) => {
    const answer = await ask(request);
    if (answer !== 'ok') throw new Error(`${what}: "${request}" answered "${answer}"`);
  };
  return {
    state: async () => JSON.parse(await ask('state')),
    click: (name) => done(`click ${name}`),
    type: (name, text) => done(`type ${name} ${text}`),
    keys: (text) => done(`keys ${text}`),
    close: () => new Promise((resolve) => {
      if (ended) return resolve();
      child.on('exit', resolve);
      child.stdin.end();
    }),
  };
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

// The script played on the desktop window (desktop_runner, offscreen).
async function recordOnDesktop(runner, script, separator, language = 'en') {
  const desktop = nativeProgram(runner, ['--separator', separator, '--lang', language],
                                'desktop_runner');
  try {
    return await record(script, desktop);
  } finally {
    await desktop.close();
  }
}

module.exports = {parseStep, stateLines, record, nativeProgram, recordOnDesktop, sameSteps};
