// Rewrites the program's script (ladder.js) with short names: its names
// inside a function of their own, so that none is a global, and each renamed
// by the JavaScript parser and name mangler that comes with the WebAssembly
// compiler (Terser). The page sees the same global `Module`; the rest of the
// script's own names were globals only by accident of how it is written.
//
//   node shorten_names.js TERSER_JS ladder.js
'use strict';
const fs = require('fs');
const vm = require('vm');

const [terserFile, script] = process.argv.slice(2);
// That Terser is the compiler's own copy, written for a plain script: run it
// in a context of its own and take its parser from there.
const terser = vm.createContext({exports: {}, console});
vm.runInContext(fs.readFileSync(terserFile, 'utf8'), terser, {filename: terserFile});

const opening = 'var Module=typeof Module!="undefined"?Module:{};';
const text = fs.readFileSync(script, 'utf8');
if (!text.startsWith(opening)) throw new Error(`${script} does not begin as expected: ${text.slice(0, 60)}`);
terser.source = `(function(){var Module=window.Module=typeof window.Module!="undefined"?window.Module:{};` +
                `${text.slice(opening.length)}\n})();\n`;
const shorter = vm.runInContext(`(() => {
  const tree = parse(source);
  tree.figure_out_scope();
  tree.compute_char_frequency();
  tree.mangle_names({});
  return tree.print_to_string({});
})()`, terser);
fs.writeFileSync(script, shorter + '\n');
