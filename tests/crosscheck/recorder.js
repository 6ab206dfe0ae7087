// The step recorder every cross-edition comparison shares. It plays a script
// of user steps (scripts.js) through a driver, one per edition, and writes
// after every step one line a control (name, shown, enabled, checked; for an
// edit box its colour, read-only flag and text; for a label or a button its
// caption) and one line an error box (with `keyboard`, also the control the
// keyboard is on), so that two editions compare line by line. A step on a control the student
// cannot see is skipped, and says so.
//
// A driver answers state() with {controls: [{name, shown, enabled, checked?,
// fill?: [r, g, b], readOnly?, text?, caption?, need?, room?}], errors: [text],
// working: [line]} (the working: each circuit's heading and its lines)
// (the error boxes shown since the last state; need and room are a caption's
// width and its control's in pixels, which the fit test reads), and performs
// click(name), type(name, text) and press(key) ("Enter") as a user would.
// nativeProgram() is the driver of a test program that answers over standard
// input and output (tests/crosscheck/probe.h).
'use strict';
const {spawn} = require('child_process');
const readline = require('readline');

// "type sR1 4.7" -> {verb: 'type', name: 'sR1', text: '4.7'}; the text is
// everything after the name's space, spaces included.
function parseStep(step) {
  const [verb, name] = step.split(' ', 2);
  return {verb, name, text: step.slice(verb.length + name.length + 2)};
}

function stateLines({controls, errors, working = []}, keyboard = false) {
  const lines = controls.map((c) => {
    let line = `${c.name}|${c.shown ? 'shown' : 'hidden'}|${c.enabled ? 'enabled' : 'disabled'}`;
    if (c.checked !== undefined) line += `|${c.checked ? 'checked' : 'unchecked'}`;
    if (c.fill) line += `|${c.fill.join(',')}|${c.readOnly ? 'ro' : 'rw'}|${c.text}`;
    if (c.caption !== undefined) line += `|${c.caption}`;
    return line;
  });
  const focused = controls.filter((c) => c.focused).map((c) => c.name).join() || 'none';
  return [...lines.sort(), ...(keyboard ? [`keyboard|${focused}`] : []),
          ...errors.map((error) => `error|${error}`), ...working.map((line) => `working|${line}`)];
}

// `answer(i, facts)`, where given, runs after step i's state is read and
// gives the state to record (practice's answers, below). With `keyboard`,
// each state says where the keyboard is.
async function record(script, driver, answer = async (i, facts) => facts, {keyboard = false} = {}) {
  let facts = await driver.state();
  const out = ['step|start', ...stateLines(facts)]; // (where the keyboard starts is each platform's)
  out.start = facts;
  for (const [i, step] of script.entries()) {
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
    facts = await answer(i, await driver.state());
    out.push(...stateLines(facts, keyboard));
  }
  out.facts = facts;
  return out;
}

// The texts of the edit boxes in one step's lines of a record.
function boxTexts(lines) {
  const texts = {};
  for (const line of lines) {
    const parts = line.split('|');
    if (parts.length >= 6 && /^\d+,\d+,\d+$/.test(parts[3])) texts[parts[0]] = parts.slice(5).join('|');
  }
  return texts;
}

// The script played with practice on (the driver's program started so). After
// a step whose result boxes wait empty and white for the student's answers,
// the texts the same step showed without practice (`plain`, a record of the
// same script) are typed into them and Enter pressed, every other time after
// a wrong try; then the state is recorded. Practice changes nothing once a
// step is answered, so the record must be `plain` itself. Also says how many
// steps asked, how many were right at the first try, and the status bar's
// text at the end (its tally).
async function recordPractising(script, driver, plain, options = {}) {
  const after = [];
  for (const line of plain) {
    if (line.startsWith('step|')) after.push([]);
    else after[after.length - 1].push(line);
  }
  let asked = 0, right = 0;
  const lines = await record(script, driver, async (i, facts) => {
    const answers = boxTexts(after[i + 1] || []);
    const open = facts.controls.filter((c) => c.shown && c.fill && !c.readOnly && c.text === '' &&
                                              c.fill.join() === '255,255,255' && answers[c.name]);
    if (!open.length) return facts;
    asked += 1;
    if (asked % 2 === 0) {
      await driver.type(open[0].name, 'x');
      await driver.press('Enter');
    } else {
      right += 1;
    }
    for (const c of open) await driver.type(c.name, answers[c.name]);
    await driver.press('Enter');
    return driver.state();
  }, options);
  return {lines, asked, right, status: lines.facts.status};
}

// Whether a status bar's text holds the tally, as its first two numbers (in
// any language): `right` steps right at the first try, of the steps taken:
// those that asked, and the one-shot actions, which count as shown.
function talliesTo(status, right, asked) {
  const numbers = (status || '').match(/\d+/g) || [];
  return numbers.length >= 2 && Number(numbers[0]) === right && Number(numbers[1]) >= asked;
}

// A practised record against the desktop's plain one: the same states, some
// step asked, and the tally in the status bar; says what differs. True when
// all holds.
function samePractised(what, desktop, practised, otherName) {
  const {lines, asked, right, status} = practised;
  let same = sameSteps(what, desktop, lines, otherName);
  if (asked === 0) {
    console.error(`FAIL: ${what}: no step asked for answers`);
    same = false;
  }
  if (!talliesTo(status, right, asked)) {
    console.error(`FAIL: ${what}: ${right} of ${asked} right at the first try, the status bar says "${status}"`);
    same = false;
  }
  return same;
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
    press: (key) => done(`keys {${key}}`),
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
async function recordOnDesktop(runner, script, separator, language = 'en', options = {}) {
  const desktop = nativeProgram(runner, ['--separator', separator, '--lang', language],
                                'desktop_runner');
  try {
    return await record(script, desktop, undefined, options);
  } finally {
    await desktop.close();
  }
}

module.exports = {parseStep, stateLines, record, recordPractising, samePractised, nativeProgram,
                  recordOnDesktop, sameSteps};
