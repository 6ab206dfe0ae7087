// Every translated caption fits where the English one fits, measured with the
// font metrics of the edition it runs in: at the design size, a caption's
// width (with the mark and gap of an option button or check box) is at most
// its control's width, or at most what the English caption needs where the
// English is already cut; a label, as wide as its caption, may need no more
// than the English. Also: every control shows its language's caption, and
// every language changes some.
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
const languages = only.length ? only : fs.readdirSync(poFolder).filter((f) => f.endsWith('.po'))
  .map((f) => f.slice(0, -3)).sort();

// The controls as the edition shows them in one language, by name.
async function controlsIn(language, session) {
  const facts = await session(language);
  return new Map(facts.controls.filter((c) => c.caption !== undefined).map((c) => [c.name, c]));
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
    const english = await controlsIn('en', session);
    for (const language of languages) {
      const shown = await controlsIn(language, session);
      let changed = 0;
      for (const [name, control] of shown) {
        const original = english.get(name);
        const allowed = control.room > 0 ? Math.max(control.room, original.need) : original.need;
        if (control.caption !== original.caption) ++changed;
        if (control.need > allowed) {
          failures.push(`${language}: ${name} "${control.caption}" needs ${control.need} px, ` +
                        `has ${allowed} ("${original.caption}" needs ${original.need})`);
        }
      }
      if (changed === 0) failures.push(`${language}: no caption differs from English`);
      console.log(`${language}: ${shown.size} captions, ${changed} translated`);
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
