// The working checked as a student with an exact calculator would: after
// every step of the lesson, the fault cases and seeded random students,
// under "." in English and "," in German, each line of the working is read
// back; its NUMBERS, evaluated exactly (rational numbers), must round to its
// RESULT's last digit, and a line that has just joined must show the text
// of its box, where it has one. The lines of a step that fails must not
// join, and a transfer or Clear ALL Computations starts the working afresh.
//
//   node working_check.js PATH/TO/desktop_runner
'use strict';
const {nativeProgram, parseStep} = require('./recorder.js');
const {LESSON, FAULTS, randomWalk} = require('./scripts.js');

// ------------------------------------------------------------ exact numbers

const gcd = (a, b) => { a = a < 0n ? -a : a; b = b < 0n ? -b : b; while (b) [a, b] = [b, a % b]; return a; };
function rat(n, d = 1n) {
  if (d === 0n) throw new Error('division by zero');
  if (d < 0n) { n = -n; d = -d; }
  const g = gcd(n, d) || 1n;
  return {n: n / g, d: d / g};
}
const add = (a, b) => rat(a.n * b.d + b.n * a.d, a.d * b.d);
const sub = (a, b) => rat(a.n * b.d - b.n * a.d, a.d * b.d);
const mul = (a, b) => rat(a.n * b.n, a.d * b.d);
const div = (a, b) => rat(a.n * b.d, a.d * b.n);
const abs = (a) => rat(a.n < 0n ? -a.n : a.n, a.d);
const le = (a, b) => a.n * b.d <= b.n * a.d;
const pow10 = (e) => (e >= 0 ? rat(10n ** BigInt(e)) : rat(1n, 10n ** BigInt(-e)));

// A decimal number as written with the separator ("0,4394", "1.5E-5"),
// exactly; with the count of its digits after the separator and exponent.
function decimal(text, separator) {
  const m = new RegExp(`^(-?)(\\d*)(?:\\${separator}(\\d*))?(?:E(-?\\d+))?$`).exec(text);
  if (!m || (m[2] === '' && (m[3] || '') === '')) throw new Error(`not a number: "${text}"`);
  const fraction = m[3] || '';
  const exponent = Number(m[4] || 0);
  let value = mul(rat(BigInt((m[2] || '0') + fraction), 10n ** BigInt(fraction.length)), pow10(exponent));
  if (m[1]) value = rat(-value.n, value.d);
  return {value, lastDigit: exponent - fraction.length};
}

// NUMBERS evaluated exactly: numbers with their units, + − × ÷ and parentheses.
function evaluate(expression, separator) {
  const tokens = expression.replace(/ (K|V|ma|mw)\b/g, '').match(/\(|\)|\+|−|×|÷|[^\s()+−×÷]+/g);
  let at = 0;
  const peek = () => tokens[at];
  const primary = () => {
    const token = tokens[at++];
    if (token === '(') {
      const value = sum();
      if (tokens[at++] !== ')') throw new Error(`unbalanced: ${expression}`);
      return value;
    }
    if (token === '−') { const v = primary(); return rat(-v.n, v.d); }
    return decimal(token, separator).value;
  };
  const product = () => {
    let value = primary();
    while (peek() === '×' || peek() === '÷') value = tokens[at++] === '×' ? mul(value, primary()) : div(value, primary());
    return value;
  };
  const sum = () => {
    let value = product();
    while (peek() === '+' || peek() === '−') value = tokens[at++] === '+' ? add(value, product()) : sub(value, product());
    return value;
  };
  const value = sum();
  if (at !== tokens.length) throw new Error(`left over in "${expression}"`);
  return value;
}

// A result as the box shows it (".439 ma", "13.7 K", "0,00 V", " K"): its
// number and half a unit of its last digit; an empty number is 0 at the
// pattern's three decimals.
function shown(result, separator) {
  const number = result.trim().replace(/ ?(K|V|ma|mw)$/, '');
  if (number === '') return {value: rat(0n), half: div(pow10(-3), rat(2n))};
  const {value, lastDigit} = decimal(number, separator);
  return {value, half: div(pow10(lastDigit), rat(2n))};
}

// ------------------------------------------------------------ the lines

// "SYMBOL = FORMULA[ = NUMBERS][ = RESULT]": NUMBERS is left out where it is
// the formula itself (a constant), RESULT where it is NUMBERS.
function parts(line) {
  const all = line.split(' = ');
  const [symbol, formula] = all;
  const numbers = all.length >= 3 ? all[2] : formula;
  const result = all.length === 4 ? all[3] : numbers;
  return {symbol, formula, numbers, result};
}

// The boxes a line's symbol may be shown in (none for R(T1)..R(T4)); the
// load's values are the drawing's or, in an equivalent circuit, the panel's.
function boxesOf(symbol) {
  const fixed = {RT: 'nmeRT', IT: 'nmeSourceCurrent', PT: 'nmePRT', EOC: 'nmeEOC', ISC: 'nmeISC',
                 R_Thev: 'nmeR_Thev', R_Nort: 'nmeR_Nort'};
  if (fixed[symbol]) return [fixed[symbol]];
  let m = /^R\(eq(\d)\)$/.exec(symbol);
  if (m) return [`nmeReq${m[1]}`];
  m = /^([EIP])\((R\d|RL|eq\d)\)$/.exec(symbol);
  if (m) {
    const element = m[2].startsWith('eq') ? `Req${m[2].slice(2)}` : m[2];
    return element === 'RL' ? [`nme${m[1]}RL`, `nme${m[1]}RL2`] : [`nme${m[1]}${element}`];
  }
  return symbol.startsWith('R(T') ? [] : ['nmeRT2']; // RT_(either), in the user's language
}

function check(where, lines, before, facts, separator, failures) {
  const known = new Set(before);
  let heading = null;
  for (const line of lines) {
    if (line.endsWith(':') && !line.includes(' = ')) {
      heading = line;
      continue;
    }
    const {symbol, numbers, result} = parts(line);
    try {
      const exact = evaluate(numbers, separator);
      const {value, half} = shown(result, separator);
      if (!le(abs(sub(exact, value)), half)) {
        failures.push(`${where}: "${line}": the numbers do not round to ${result.trim()}`);
      }
    } catch (error) {
      failures.push(`${where}: "${line}": ${error.message}`);
    }
    const key = `${heading}|${line}`;
    if (!known.has(key)) {
      known.add(key);
      const boxes = boxesOf(symbol).map((name) => facts.controls.find((c) => c.name === name));
      if (boxes.some((box) => !box)) failures.push(`${where}: "${line}": no box for ${symbol}`);
      const showing = boxes.filter((box) => box && box.shown);
      if (showing.length && !showing.some((box) => box.text.trim() === result.trim())) {
        failures.push(`${where}: "${line}" joined while ${showing[0].name} shows ` +
                      `"${showing[0].text}"`);
      }
    }
  }
}

function keyed(lines) {
  let heading = null;
  const keys = [];
  for (const line of lines) {
    if (line.endsWith(':') && !line.includes(' = ')) heading = line;
    else keys.push(`${heading}|${line}`);
  }
  return keys;
}

(async () => {
  const runner = process.argv[2];
  const failures = [];
  let checked = 0;
  const scripts = {lesson: LESSON, faults: FAULTS};
  for (const seed of [1, 2, 3]) scripts[`walk ${seed}`] = randomWalk(seed, 150);
  for (const [separator, language] of [['.', 'en'], [',', 'de']]) {
    for (const [name, script] of Object.entries(scripts)) {
      const program = nativeProgram(runner, ['--separator', separator, '--lang', language],
                                    'desktop_runner');
      try {
        let facts = await program.state();
        for (const step of script) {
          const {verb, name: control, text} = parseStep(step);
          const target = facts.controls.find((c) => c.name === control);
          if (!target || !target.shown) continue;
          const before = keyed(facts.working);
          if (verb === 'click') await program.click(control);
          else await program.type(control, text);
          facts = await program.state();
          const where = `${name} under "${separator}", after "${step}"`;
          const now = keyed(facts.working);
          const grew = now.length - before.length;
          if (facts.errors.length && grew > 0 && before.every((k, i) => now[i] === k) &&
              !['btnComputeALL', 'btnComputeALLtoRT', 'btnExpandALLtoRL', 'btnCompute_EOC',
                'btnShow_ISC'].includes(control)) {
            failures.push(`${where}: a step that failed added ${grew} lines`);
          }
          if (verb === 'click' && (control === 'btnClearALLComputations' ||
                                   (control === 'btnTransfer' && !facts.errors.length)) &&
              now.length) {
            failures.push(`${where}: the working did not start afresh`);
          }
          check(where, facts.working, before, facts, separator, failures);
          checked += facts.working.length;
        }
      } finally {
        await program.close();
      }
    }
  }
  for (const failure of failures.slice(0, 30)) console.error(`FAIL: ${failure}`);
  if (failures.length) {
    console.error(`${failures.length} failures`);
    process.exit(1);
  }
  console.log(`ok: ${checked} lines of the working checked exactly, in English and German`);
})().catch((error) => {
  console.error(`FAIL: ${error.stack || error}`);
  process.exit(1);
});
