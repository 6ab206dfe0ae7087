// Makes the pictures of the working for the README and the guide: the page
// at 1600 x 900 after Compute ALL Values, the working open beside the
// window, in every language of the guide (packaging/guide/working.LANG.png,
// 700 pixels wide) and in English for the README (docs/working.png).
//
//   node working_pictures.js PATH/TO/web-folder   (then pngquant and optipng, below)
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');
require('./prepared.js').requirePrepared(path.resolve(process.argv[2]));
const {serve, launch, openProgram} = require('./browser.js');
const {click} = require('../lib/checks.js');

const root = path.resolve(__dirname, '..', '..');
const LANGUAGES = {en: 'en-US', de: 'de-DE', es: 'es-ES', fr: 'fr-FR', it: 'it-IT', pt_BR: 'pt-BR'};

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
        // The guide's at 700 pixels wide, the README's at the screen's size.
        const scale = picture.includes('guide') ? 700 / 1600 : 1;
        await page.setViewport({width: 1600, height: 900, deviceScaleFactor: scale});
        await page.screenshot({path: picture});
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
