// The page's picture, as the student sees it: the longest option captions are
// drawn whole, in English and in German: each caption's text ends inside its
// row, and in a screenshot of the row (and a little beyond it) the caption's
// dark ink reaches as far as the text is wide.
//
//   node caption_picture_test.js PATH/TO/web-folder [chromium|firefox]
'use strict';
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {failures, click, report} = require('../lib/checks.js');
const {readPng} = require('../lib/png.js');

const LONGEST = ['btnExpand_Req3', 'btnTransfer', 'btnCompute_EOC', 'btnShow_ISC', 'btnExpandALLtoRL',
                 'btnClearALLComputations'];

// For each control: where its caption's text ends and its row ends, and the
// right-most column of dark ink in a screenshot of the row and 12 pixels
// beyond it (screen pixels, from the row's left edge).
async function captionInk(page, id) {
  const where = await page.$eval('#' + id, (e) => {
    const row = e.getBoundingClientRect(), text = document.createRange();
    text.selectNodeContents(e.querySelector('span'));
    return {x: row.left, y: row.top, width: row.width, height: row.height,
            textEnd: text.getBoundingClientRect().right - row.left};
  });
  // (Read here: the page's policy shows no picture from a data: address.)
  const image = readPng(await page.screenshot({clip: {
    x: where.x, y: where.y, width: where.width + 12, height: where.height}}));
  let ink = -1;
  for (let x = image.width - 1; x >= 0 && ink < 0; --x) {
    for (let y = 2; y < image.height - 2; ++y) {
      const [r, g, b] = image.at(x, y);
      if (0.299 * r + 0.587 * g + 0.114 * b < 125) {
        ink = x;
        break;
      }
    }
  }
  return {...where, ink};
}

report(async () => {
  const folder = path.resolve(process.argv[2]);
  const server = await serve(folder);
  const browser = await launch(process.argv[3] || 'chromium');
  const failures = [];
  try {
    for (const language of ['en', 'de']) {
      const page = await openProgram(browser, `http://127.0.0.1:${server.address().port}/?lang=${language}`);
      for (const id of ['btnComputeALLtoRT', 'btnExpand_RT', 'btnSeparate_Req3_from_R4']) await click(page, id);
      await page.evaluate(() => document.activeElement.blur()); // the focus ring is no caption
      for (const id of LONGEST) {
        const c = await captionInk(page, id);
        const caption = await page.$eval(`#${id} span`, (e) => e.textContent);
        if (c.ink < c.textEnd - 3 || c.textEnd > c.width + 0.5) {
          failures.push(`${language}: ${id} "${caption}" is cut (ink to ${c.ink}, text to ${c.textEnd}, row ${c.width})`);
        }
      }
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  return 'ok: the longest captions are drawn whole in English and German';
});
