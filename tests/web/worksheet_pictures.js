// Makes the pictures of the worksheet for the README and the guide: exercise
// 7's worksheet as the page shows it for printing, its first page in every
// language of the guide (packaging/guide/worksheet.LANG.png, 1400 x 800 as
// the guide's other pictures) and, in English
// for the README, its first page and the key's first page
// (docs/worksheet.png, docs/worksheet-key.png).
//
//   node worksheet_pictures.js PATH/TO/web-folder   (then pngquant and optipng, below)
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');

const root = path.resolve(__dirname, '..', '..');
const LANGUAGES = {en: 'en-US', de: 'de-DE', es: 'es-ES', fr: 'fr-FR', it: 'it-IT', pt_BR: 'pt-BR'};

(async () => {
  const server = await serve(path.resolve(process.argv[2]));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  try {
    for (const [code, language] of Object.entries(LANGUAGES)) {
      const page = await openProgram(browser, url + '?exercise=7&sheet=1', language);
      await page.waitForSelector('#worksheet .sheetPage');
      // 1400 x 800 pixels, as the guide's pictures of the window: a page
      // whole, as the browser shows it for printing, on its grey.
      await page.setViewport({width: 1556, height: 889, deviceScaleFactor: 0.9});
      const sheets = (await page.$$('#worksheet .sheetPage')).map((sheet) => ({
        screenshot: async (options) => {
          const box = await sheet.boundingBox();
          return page.screenshot({...options, captureBeyondViewport: true,
                                  clip: {x: 0, y: box.y - 38, width: 1556, height: 889}});
        },
      }));
      const pictures = [[sheets[0], path.join(root, 'packaging', 'guide', `worksheet.${code}.png`)]];
      if (code === 'en') {
        pictures.push([sheets[0], path.join(root, 'docs', 'worksheet.png')],
                      [sheets[1], path.join(root, 'docs', 'worksheet-key.png')]);
      }
      for (const [sheet, picture] of pictures) {
        await sheet.screenshot({path: picture});
        execFileSync('pngquant', ['--quality=70-95', '--speed', '1', '--force', '--output', picture, picture]);
        execFileSync('optipng', ['-quiet', '-o2', picture]);
        console.log(picture);
      }
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => { console.error(error); process.exit(1); });
