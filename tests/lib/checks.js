// What the browser tests share: the failures seen so far, expect() and
// check() that note them, a student's click in the middle of a control, and
// the report at the end (exit status 1 on any failure, as on an error).
//
//   const {failures, expect, check, click, report} = require('../lib/checks.js');
//   expect('R(eq1)', await value(page, 'nmeReq1'), '13.7 K');
//   report(async () => { ...the test...; return 'ok: what was shown'; });
'use strict';

const failures = [];

function expect(what, actual, expected) {
  if (actual !== expected) failures.push(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function check(what, ok, detail = '') {
  if (!ok) failures.push(`${what}${detail ? ': ' + detail : ''}`);
}

async function click(page, id) {
  const box = await (await page.$('#' + id)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// Runs the test; then says what failed, or its own words of success.
function report(test) {
  test().then((success) => {
    if (failures.length) {
      console.error('FAIL:\n  ' + failures.join('\n  '));
      process.exit(1);
    }
    console.log(success);
  }).catch((error) => { console.error(error); process.exit(1); });
}

module.exports = {failures, expect, check, click, report};
