// The page on phones and tablets (Chromium's mobile emulation, with touch):
// the whole window on the screen, as large as the screen allows; a tap runs
// a button; pinch zoom still works; a phone held upright suggests turning it.
//
//   node devices_test.js PATH/TO/web-folder [FOLDER-FOR-SCREENSHOTS]
'use strict';
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch} = require('./browser.js');

const failures = [];
function expect(what, actual, expected) {
  if (actual !== expected) failures.push(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const DEVICES = [
  ['phone, upright', 390, 844, true],
  ['phone, sideways', 844, 390, false],
  ['tablet, upright', 768, 1024, false],
  ['tablet, sideways', 1024, 768, false],
];

(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [name, width, height, hinted] of DEVICES) {
      const page = await browser.newPage();
      await page.setViewport({width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
                              isLandscape: width > height});
      await page.goto(url);
      await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
      const seen = await page.evaluate(() => {
        const form = document.getElementById('form').getBoundingClientRect();
        const hint = document.getElementById('turnHint');
        const room = innerHeight - hint.offsetHeight - document.getElementById('about').offsetHeight;
        const transfer = document.getElementById('btnTransfer').getBoundingClientRect();
        const onTop = document.elementFromPoint(transfer.x + transfer.width / 2, transfer.y + transfer.height / 2);
        return {form: form.toJSON(), room, hint: hint.checkVisibility() ? hint.textContent : '',
                layoutWidth: document.documentElement.scrollWidth, transferOnTop: !!onTop.closest('#btnTransfer')};
      });
      const {form} = seen;
      expect(`${name}: the page as wide as the screen`, seen.layoutWidth, width);
      expect(`${name}: the window on the screen`,
             form.left >= 0 && form.top >= 0 && form.right <= width + 0.5 && form.bottom <= height + 0.5, true);
      expect(`${name}: as large as the screen allows`,
             Math.abs(form.width - width) < 1 || Math.abs(form.height - seen.room) < 1, true);
      expect(`${name}: the transfer is there to tap`, seen.transferOnTop, true);
      expect(`${name}: the hint to turn`, seen.hint, hinted ? 'Turn the phone sideways for a larger window.' : '');
      if (process.argv[3]) {
        await page.screenshot({path: path.join(process.argv[3], `${name.replace(/\W+/g, '-')}.png`)});
      }

      const transfer = await (await page.$('#btnTransfer')).boundingBox();
      await page.touchscreen.tap(transfer.x + transfer.width / 2, transfer.y + transfer.height / 2);
      expect(`${name}: a tap transfers`, await page.$eval('#nmeR1', (e) => e.value), '12 K');

      // A pinch: the browser zooms in. (Headless Chromium carries out only
      // the pointer's kind of pinch; a page that forbids zooming stops both.)
      const cdp = await page.createCDPSession();
      await cdp.send('Input.synthesizePinchGesture',
                     {x: width / 2, y: height / 2, scaleFactor: 2, gestureSourceType: 'mouse'});
      await page.waitForFunction(() => visualViewport.scale > 1.5, {timeout: 3000}).catch(() => {});
      expect(`${name}: pinch zoom`, await page.evaluate(() => visualViewport.scale > 1.5), true);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (failures.length) {
    console.error('FAIL:\n  ' + failures.join('\n  '));
    process.exit(1);
  }
  console.log('ok: the whole window on phones and tablets, tapped and pinched');
})().catch((error) => { console.error(error); process.exit(1); });
