// Rewrites the program's script (ladder.js) shorter: its names inside a
// function of their own, so that none is a global, and the whole compressed
// and each name shortened by Terser (Debian's node-terser, found through
// NODE_PATH). The page sees the same global `Module`; the rest of the
// script's own names were globals only by accident of how it is written.
//
//   NODE_PATH=/usr/share/nodejs node shorten_names.js ladder.js
'use strict';
const fs = require('fs');
const {minify} = require('terser');

const script = process.argv[2];
const opening = 'var Module=typeof Module!="undefined"?Module:{};';
const text = fs.readFileSync(script, 'utf8');
if (!text.startsWith(opening)) throw new Error(`${script} does not begin as expected: ${text.slice(0, 60)}`);
const wrapped = `(function(){var Module=window.Module=typeof window.Module!="undefined"?window.Module:{};` +
                `${text.slice(opening.length)}\n})();\n`;
minify(wrapped, {compress: {passes: 2}, mangle: true}).then((result) => {
  fs.writeFileSync(script, result.code + '\n');
});
