// The translators' files as the tests read them: a one-line text's
// translation in po/LANGUAGE.po, the English itself for "en".
//   translation('de', 'Transfer Source Values')  ->  'Werte übernehmen'
'use strict';
const fs = require('fs');
const path = require('path');

const PO = path.join(__dirname, '..', '..', 'po');

function translation(language, english) {
  if (language === 'en') return english;
  const po = fs.readFileSync(path.join(PO, `${language}.po`), 'utf8');
  const quoted = JSON.stringify(english).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const found = po.match(new RegExp(`\nmsgid ${quoted}\nmsgstr (".*")\n`));
  if (!found) throw new Error(`po/${language}.po has no one-line translation of ${quoted}`);
  return JSON.parse(found[1]);
}

module.exports = {translation};
