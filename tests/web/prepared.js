// The browser tests need the page built and their npm packages installed;
// where either is missing, the test says how to prepare it and counts as
// skipped (exit status 77, CTest's SKIP_RETURN_CODE), never as failed.
'use strict';
const fs = require('fs');
const path = require('path');

const PREPARE = './scripts/prepare-web-tests.sh';

function skip(why) {
  console.log(`skipped: ${why}; prepare with ${PREPARE} (./scripts/test.sh does it too)`);
  process.exit(77);
}

// Returns when the page's folder, the packages and the browser are there;
// otherwise skips.
function requirePrepared(webFolder, {packages = ['puppeteer-core'], browser = null} = {}) {
  for (const name of packages) {
    try {
      require.resolve(name);
    } catch {
      skip(`the npm package ${name} is not installed`);
    }
  }
  if (browser && !fs.existsSync(browser)) {
    console.log(`skipped: no browser at ${browser}; ./scripts/setup.sh installs it`);
    process.exit(77);
  }
  for (const file of ['index.html', 'ladder.js', 'ladder.wasm']) {
    if (!fs.existsSync(path.join(webFolder, file))) skip(`the page is not built (no ${file} in ${webFolder})`);
  }
}

module.exports = {requirePrepared};
