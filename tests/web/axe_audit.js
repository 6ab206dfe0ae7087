// axe-core's audit of the WCAG 2.x A and AA rules over the whole page, every
// rule of the tags, none left out; each violation a failure.
//
//   const {audit} = require('./axe_audit.js');
//   await audit(page, 'chromium, at the start');
'use strict';
const fs = require('fs');
const {failures, check} = require('../lib/checks.js');

const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

async function audit(page, state) {
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) {
    // Run by the browser's automation, as a tester's console runs it: the
    // page's content security policy rightly refuses a script tag of it.
    await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  }
  const result = await page.evaluate(async (tags) => {
    const r = await axe.run(document, {runOnly: {type: 'tag', values: tags}, resultTypes: ['violations']});
    return {version: axe.version, passes: r.passes.map((p) => p.id),
            violations: r.violations.map((v) => `${v.id} (${v.nodes.length}): ` +
              v.nodes.map((n) => n.target.join(' ')).join(', '))};
  }, TAGS);
  console.log(`${state}: axe ${result.version}, ${result.violations.length} rules violated, ` +
              `${result.passes.length} rules passed`);
  for (const violation of result.violations) failures.push(`axe, ${state}: ${violation}`);
  check(`axe, ${state}: some rules applied`, result.passes.length > 0);
  return result;
}

module.exports = {audit};
