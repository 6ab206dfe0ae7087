// Every caption of every language, English included, shows whole in the
// edition it runs in, measured with the fonts that edition draws with: a
// button's caption (with the mark and gap of an option button or check box)
// needs no more than the width its control is drawn with, and no caption's
// control, drawn as wide as it is, covers another control, shown or hidden.
// The selectors beside the input boxes show their mark alone by design: their
// captions are left out. Also: every language changes some captions. The
// window may be shown at a zoom (a Windows screen at 150%, or one too small
// for the design): the program's state tells it, and the mark and its gap,
// and a label's descent into the box under it, grow or shrink with it.
//
//   node fit.js desktop PATH/TO/desktop_runner [LANG ...]
//   node fit.js windows PATH/TO/ladder_probe.exe [LANG ...]   (under Wine's X display)
//   node fit.js web PATH/TO/web-folder [LANG ...]             (from tests/web, prepared)
'use strict';
const fs = require('fs');
const path = require('path');
const {nativeProgram} = require('./recorder.js');

const [edition, where, ...only] = process.argv.slice(2);
const poFolder = path.join(__dirname, '..', '..', 'po');
const languages = only.length ? only : ['en', ...fs.readdirSync(poFolder).filter((f) => f.endsWith('.po'))
  .map((f) => f.slice(0, -3)).sort()];
// The mark and the gap before an option button's caption at the design size.
const markAndGap = 13 + 4;

// Two controls' boxes cover each other; a label's line stands a pixel or two
// (at the design size) into the box under it by design (its descent, no
// ink), which is no overlap; at a zoom, as many whole pixels as that is,
// once both edges are rounded.
const overlap = (a, b, zoom) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] &&
  Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]) > Math.ceil(2 * zoom);

// What is wrong with one language's captions: cut ones, and ones whose control covers another.
function misfits(language, {controls, zoom = 1}) {
  const found = [];
  const markOnly = (c) => c.room > 0 && c.room <= Math.ceil(markAndGap * zoom);
  for (const control of controls) {
    if (control.caption === undefined || markOnly(control)) continue;
    if (control.room > 0 && control.need > control.room) {
      found.push(`${language}: ${control.name} "${control.caption}" needs ${control.need} px, has ${control.room}`);
    }
    for (const other of controls) {
      if (other !== control && other.box && !markOnly(other) && overlap(control.box, other.box, zoom)) {
        found.push(`${language}: ${control.name} "${control.caption}" [${control.box}] runs into ${other.name} [${other.box}]`);
      }
    }
  }
  return found;
}

function nativeSession(command, args, what) {
  return async (language) => {
    const program = nativeProgram(command, [...args, '--lang', language], what);
    try {
      return await program.state();
    } finally {
      await program.close();
    }
  };
}

async function webSession(folder) {
  require('../web/prepared.js').requirePrepared(folder);
  const {serve, launch, openProgram} = require('../web/browser.js');
  const {pageFacts} = require('../web/page_driver.js');
  const server = await serve(folder);
  const browser = await launch();
  const session = async (language) => {
    const page = await openProgram(browser, `http://127.0.0.1:${server.address().port}/?lang=${language}`);
    const controls = await page.evaluate(pageFacts);
    await page.close();
    return {controls, errors: []};
  };
  session.close = async () => { await browser.close(); server.close(); };
  return session;
}

(async () => {
  const resolved = path.resolve(where);
  const session = edition === 'web' ? await webSession(resolved)
    : edition === 'windows' ? nativeSession('wine', [resolved], 'ladder_probe.exe')
    : nativeSession(resolved, [], 'desktop_runner');
  const failures = [];
  try {
    const inEnglish = await session('en');
    const english = new Map(inEnglish.controls.map((c) => [c.name, c]));
    for (const language of languages) {
      const shown = language === 'en' ? inEnglish : await session(language);
      const captions = shown.controls.filter((c) => c.caption !== undefined);
      const changed = captions.filter((c) => c.caption !== english.get(c.name).caption).length;
      if (changed === 0 && language !== 'en') failures.push(`${language}: no caption differs from English`);
      failures.push(...misfits(language, shown));
      const at = shown.zoom && shown.zoom !== 1 ? ` at ${Math.round(shown.zoom * 100)}%` : '';
      console.log(`${language}: ${captions.length} captions, ${changed} translated${at}`);
    }
  } finally {
    if (session.close) await session.close();
  }
  if (failures.length) {
    console.error(`FAIL (${edition}):\n  ` + failures.join('\n  '));
    process.exit(1);
  }
  console.log(`ok: every caption of ${languages.join(', ')} fits on the ${edition} edition`);
})().catch((error) => { console.error(error); process.exit(1); });
