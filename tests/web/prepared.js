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

// Returns when the page's folder and the packages are there; otherwise skips.
function requirePrepared(webFolder) {
  try {
    require.resolve('puppeteer-core');
  } catch {
    skip('the npm package puppeteer-core is not installed');
  }
  for (const file of ['index.html', 'ladder.js', 'ladder.wasm']) {
    if (!fs.existsSync(path.join(webFolder, file))) skip(`the page is not built (no ${file} in ${webFolder})`);
  }
}

module.exports = {requirePrepared};
