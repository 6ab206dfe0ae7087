// The program as a student starts it, in the user's language and regional
// number format: the input boxes show their numbers with the user's decimal
// separator, so the very first "Transfer Source Values" works; the language
// and the separator are chosen independently (a German window with "." and
// an English one with "," both occur); the selector beside a box hands the
// keyboard to its box, its text selected to type over.
//
//   node first_start.js desktop PATH/TO/desktop_runner
//   node first_start.js windows PATH/TO/ladder_probe.exe   (under Wine's X display)
'use strict';
const path = require('path');
const {nativeProgram} = require('./recorder.js');

const [edition, program] = process.argv.slice(2);

const {translation} = require('../lib/po.js');

// What the user's session says, and what the window must show. Wine reads
// its regional format and UI language from LC_ALL; the desktop reads the
// usual variables one by one.
const CASES = {
  desktop: [
    {env: {LC_ALL: 'de_DE.UTF-8'}, separator: ',', language: 'de'},
    {env: {LANG: 'fr_FR.UTF-8'}, separator: ',', language: 'fr'},
    {env: {LANG: 'en_US.UTF-8', LC_MESSAGES: 'de_DE.UTF-8'}, separator: '.', language: 'de'},
    {env: {LANG: 'pt_BR.UTF-8', LC_MESSAGES: 'en_US.UTF-8'}, separator: ',', language: 'en'},
    {env: {LANG: 'it_IT.UTF-8', LANGUAGE: 'es:it'}, separator: ',', language: 'es'},
    {env: {LANG: 'C.UTF-8'}, separator: '.', language: 'en'},
  ],
  windows: [
    {env: {LC_ALL: 'de_DE.UTF-8'}, separator: ',', language: 'de'},
    {env: {LC_ALL: 'it_IT.UTF-8'}, separator: ',', language: 'it'},
    {env: {LC_ALL: 'en_US.UTF-8'}, args: ['--lang', 'de'], separator: '.', language: 'de'},
    {env: {LC_ALL: 'es_ES.UTF-8'}, args: ['--lang', 'en'], separator: ',', language: 'en'},
    {env: {LC_ALL: 'en_US.UTF-8'}, separator: '.', language: 'en'},
  ],
}[edition];

(async () => {
  const failures = [];
  for (const c of CASES) {
    const what = `${JSON.stringify(c.env)} ${(c.args || []).join(' ')}`;
    const cleared = {LC_ALL: '', LC_MESSAGES: '', LC_NUMERIC: '', LANG: '', LANGUAGE: ''};
    const session = edition === 'windows'
      ? nativeProgram('wine', [path.resolve(program), ...(c.args || [])], 'ladder_probe.exe',
                      {...cleared, ...c.env})
      : nativeProgram(path.resolve(program), c.args || [], 'desktop_runner', {...cleared, ...c.env});
    const byName = (facts) => new Map(facts.controls.map((control) => [control.name, control]));
    try {
      const before = byName(await session.state());
      const expect = (name, actual, wanted) => {
        if (actual !== wanted) failures.push(`${what}: ${name} "${actual}", expected "${wanted}"`);
      };
      expect('sVolts', before.get('sVolts').text, `18${c.separator}0`);
      expect('sR2', before.get('sR2').text, `9${c.separator}1`);
      expect('btnTransfer', before.get('btnTransfer').caption, translation(c.language, 'Transfer Source Values'));
      await session.click('btnTransfer');
      const after = await session.state();
      expect('error boxes', after.errors.join(' | '), '');
      expect('nmeR2', byName(after).get('nmeR2').text, `9${c.separator}1 K`);
      // The selector beside a box hands it the keyboard: typing replaces its text.
      await session.click('btnR2');
      const selected = byName(await session.state());
      expect('keyboard on', [...selected.values()].filter((x) => x.focused).map((x) => x.name).join(), 'sR2');
      await session.keys('47');
      expect('typed over the text', byName(await session.state()).get('sR2').text, '47');
    } finally {
      await session.close();
    }
  }
  if (failures.length) {
    console.error(`FAIL (${edition}):\n  ` + failures.join('\n  '));
    process.exit(1);
  }
  console.log(`ok: ${CASES.length} sessions start in their language and format, and transfer at once`);
})().catch((error) => { console.error(error); process.exit(1); });
