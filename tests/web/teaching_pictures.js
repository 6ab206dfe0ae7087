// Makes the pictures of the working and the worksheet for the README and
// the guide, in every language of the guide:
// - the page after Compute ALL Values with the working open beside the
//   window (packaging/guide/working.LANG.png, 1400 x 800 as the guide's
//   other pictures; in English for the README, docs/working.png, 1600 x 900);
// - exercise 7's worksheet as the page shows it for printing, its first page
//   (packaging/guide/worksheet.LANG.png, 1400 x 800; in English for the
//   README, docs/worksheet.png, and the key's first page,
//   docs/worksheet-key.png);
// - the page on a phone, upright and sideways, after Transfer and Compute
//   R(eq1) from the bar along the bottom edge, side by side
//   (packaging/guide/phone.LANG.png, 1400 x 800; in English for the README,
//   docs/phone.png).
//
//   node teaching_pictures.js PATH/TO/web-folder   (then pngquant and optipng, below)
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {click} = require('../lib/checks.js');

const root = path.resolve(__dirname, '..', '..');
const LANGUAGES = {en: 'en-US', de: 'de-DE', es: 'es-ES', fr: 'fr-FR', it: 'it-IT', pt_BR: 'pt-BR'};

// Fewer bytes for the same picture.
function shrink(picture) {
  execFileSync('pngquant', ['--quality=70-95', '--speed', '1', '--force', '--output', picture, picture]);
  execFileSync('optipng', ['-quiet', '-o2', picture]);
  console.log(picture);
}

(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [code, language] of Object.entries(LANGUAGES)) {
      const page = await openProgram(browser, url, language);
      await page.setViewport({width: 1600, height: 900});
      await click(page, 'btnComputeALL');
      await page.keyboard.press('F2');
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 100))));
      const pictures = [path.join(root, 'packaging', 'guide', `working.${code}.png`)];
      if (code === 'en') pictures.push(path.join(root, 'docs', 'working.png'));
      for (const picture of pictures) {
        // The guide's at the window's design size, 1400 x 800, as its other
        // pictures (shown at half, sharp on a fine screen); the README's at
        // a wide screen's size.
        const guide = picture.includes('guide');
        await page.setViewport(guide ? {width: 1400, height: 800} : {width: 1600, height: 900});
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 100))));
        await page.screenshot({path: picture});
        shrink(picture);
      }
      await page.close();

      const sheet = await openProgram(browser, url + '?exercise=7&sheet=1', language);
      await sheet.waitForSelector('#worksheet .sheetPage');
      // 1400 x 800 pixels, as the guide's pictures of the window: a page
      // whole, as the browser shows it for printing, on its grey.
      await sheet.setViewport({width: 1556, height: 889, deviceScaleFactor: 0.9});
      const pages = await sheet.$$('#worksheet .sheetPage');
      const sheets = [[pages[0], path.join(root, 'packaging', 'guide', `worksheet.${code}.png`)]];
      if (code === 'en') {
        sheets.push([pages[0], path.join(root, 'docs', 'worksheet.png')],
                    [pages[1], path.join(root, 'docs', 'worksheet-key.png')]);
      }
      for (const [shown, picture] of sheets) {
        const box = await shown.boundingBox();
        await sheet.screenshot({path: picture, captureBeyondViewport: true,
                                clip: {x: 0, y: box.y - 38, width: 1556, height: 889}});
        shrink(picture);
      }
      await sheet.close();

      const phones = [];
      for (const [width, height] of [[390, 844], [844, 390]]) {
        const phone = await openProgram(browser, url, language);
        await phone.setViewport({width, height, isMobile: true, hasTouch: true});
        for (let step = 0; step < 2; ++step) {
          await phone.tap('#barStep');
          await phone.evaluate(() => new Promise((done) => setTimeout(done, 1000))); // the glide
        }
        phones.push(await phone.screenshot({encoding: 'base64'}));
        await phone.close();
      }
      const board = await browser.newPage();
      await board.setViewport({width: 1400, height: 800});
      await board.setContent('<body style="margin:0;height:800px;background:#4a5a6a;display:flex;gap:48px;' +
                             'align-items:center;justify-content:center">' +
                             `<img src="data:image/png;base64,${phones[0]}" style="height:760px">` +
                             `<img src="data:image/png;base64,${phones[1]}" style="width:844px"></body>`);
      const phonePictures = [path.join(root, 'packaging', 'guide', `phone.${code}.png`)];
      if (code === 'en') phonePictures.push(path.join(root, 'docs', 'phone.png'));
      for (const picture of phonePictures) {
        await board.screenshot({path: picture});
        shrink(picture);
      }
      await board.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => { console.error(error); process.exit(1); });
