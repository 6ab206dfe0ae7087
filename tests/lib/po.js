// The translators' files as the tests read them: a text's translation in
// po/LANGUAGE.po, the English itself for "en".
//   translation('de', 'Transfer Source Values')  ->  'Werte übernehmen'
'use strict';
const fs = require('fs');
const path = require('path');

const PO = path.join(__dirname, '..', '..', 'po');

function translation(language, english) {
  if (language === 'en') return english;
  // Each entry's fields, a field's text continued on the lines after it.
  for (const entry of fs.readFileSync(path.join(PO, `${language}.po`), 'utf8').split('\n\n')) {
    const fields = {};
    let field = null;
    for (const line of entry.split('\n')) {
      if (line.startsWith('"')) fields[field] += JSON.parse(line);
      else if (/^msg\w+ "/.test(line)) {
        field = line.slice(0, line.indexOf(' '));
        fields[field] = JSON.parse(line.slice(field.length + 1));
      }
    }
    if (fields.msgid === english && fields.msgstr) return fields.msgstr;
  }
  throw new Error(`po/${language}.po has no translation of ${JSON.stringify(english)}`);
}

module.exports = {translation};
