// Writes the page's index.html with the window's start state already in it,
// in every language the program speaks, and its style sheet inside, and the
// service worker that keeps the page's files for use offline.
//
// The start state comes from the program itself: run in Node.js on a small
// stand-in for the page's document, once per language, it builds its window,
// and the elements it made are written out as HTML (only those shown: the
// rest are not drawn). The browser draws that at once; the program, once
// loaded, replaces it with its own elements, which look the same.
//
//   node make_page.js PROGRAM.js PAGE.in.html WEB-FOLDER VERSION CATALOGUES.json LANGUAGE...
'use strict';
const crypto = require('crypto');
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {minify} = require('terser');

// --- The stand-in document: what the program's backend calls, no more. ---

class Element {
  constructor(tag) {
    this.tagName = tag;
    this.children = [];
    this.attributes = new Map();
    // Custom properties (setProperty) are kept like the others.
    this.style = Object.defineProperty({}, 'setProperty', {
      value(name, value) { this[name] = value; }, enumerable: false});
    this.dataset = {};
    this.parentNode = null;
    this.textContent = '';
    if (tag === 'input') this.value = '';
    const classes = new Set();
    this.classList = {
      toggle: (name, on) => (on ? classes.add(name) : classes.delete(name)),
      values: () => [...classes],
    };
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  appendChild(child) {
    if (child.parentNode) child.remove();
    child.parentNode = this;
    this.children.push(child);
    return child;
  }
  remove() {
    if (!this.parentNode) return;
    const siblings = this.parentNode.children;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentNode = null;
  }
  focus() { globalThis.document.activeElement = this; }
  setSelectionRange() {}
}

const escapeText = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');
const kebab = (name) => name.replace(/[A-Z]/g, (letter) => '-' + letter.toLowerCase());

function styleOf(element) {
  return Object.entries(element.style).filter(([, value]) => value !== '')
    .map(([name, value]) => `${kebab(name)}:${value}`).join(';');
}

// An element's properties as the attributes that show the same: [name,
// value] (true: the attribute alone).
function attributesOf(element) {
  const attributes = [];
  const add = (name, value) => attributes.push([name, value === true ? true : String(value)]);
  if (element.id) add('id', element.id);
  const classes = [element.className, ...element.classList.values()].filter(Boolean).join(' ');
  if (classes) add('class', classes);
  if (element.type) add('type', element.type);
  if (element.tagName === 'input' && element.value !== '') add('value', element.value);
  for (const flag of ['checked', 'disabled']) if (element[flag]) add(flag, true);
  if (element.readOnly) add('readonly', true);
  if (element.spellcheck === false) add('spellcheck', 'false');
  if (element.title) add('title', element.title);
  for (const [name, value] of Object.entries(element.dataset)) add(`data-${kebab(name)}`, value);
  for (const [name, value] of element.attributes) add(name, value === '' ? true : value);
  const style = styleOf(element);
  if (style) add('style', style);
  return attributes;
}

// An element as HTML.
function html(element) {
  const attributes = attributesOf(element)
    .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`));
  const open = `<${element.tagName}${attributes.join('')}>`;
  if (element.tagName === 'input') return open;
  return open + (element.children.length ? element.children.map(html).join('') : escapeText(element.textContent)) +
         `</${element.tagName}>`;
}

// An element as the page's HTML makes it: its tag, attributes, and its
// elements inside or else its text.
function tree(element) {
  const children = element.tagName === 'input' ? [] : element.children;
  return {tag: element.tagName, attributes: attributesOf(element), children: children.map(tree),
          text: element.tagName === 'input' || children.length ? null : String(element.textContent)};
}

// What turns the first tree into the second, drawn the same way (else an
// error): [path, name, value] each, the path the element's place below the
// control (child indexes), the name an attribute's or '' for the text, and
// the value the new one ('' for an attribute alone, null for none).
function changesBetween(first, second, where, path = [], changes = []) {
  if (first.tag !== second.tag || first.children.length !== second.children.length ||
      (first.text === null) !== (second.text === null)) {
    throw new Error(`${where}: drawn otherwise than in English`);
  }
  const before = new Map(first.attributes), after = new Map(second.attributes);
  for (const [name, value] of after) {
    if (before.get(name) !== value) changes.push([path, name, value === true ? '' : value]);
  }
  for (const name of before.keys()) if (!after.has(name)) changes.push([path, name, null]);
  if (first.text !== second.text) changes.push([path, '', second.text]);
  first.children.forEach((child, i) => changesBetween(child, second.children[i], where, path.concat(i), changes));
  return changes;
}

// In a child process: the program's window in one language, as
// {lang, title, form, texts} on standard output.
function startState(program, language, catalogue) {
  const byId = new Map();
  const element = (id, tag = 'div') => {
    if (!byId.has(id)) {
      const made = new Element(tag);
      made.id = id;
      byId.set(id, made);
    }
    return byId.get(id);
  };
  const documentElement = new Element('html');
  globalThis.document = {
    documentElement, title: '', activeElement: null,
    createElement: (tag) => new Element(tag),
    getElementById: (id) => element(id),
  };
  Object.assign(globalThis, {
    ladderCatalogue: catalogue && (() => catalogue),
    location: {search: ''},
    ladderValuesLink() {},
    ladderLanguages: () => [language],
    ladderDecimalSeparator: () => '.',
    ladderFit() {}, ladderTakeOver() {}, ladderWorking() {}, ladderAnnounce() {}, ladderEnded() {}, ladderShowError() {}, ladderFocus() {},
    ladderReady() {
      const form = element('form');
      const shown = form.children.filter((child) => child.style.display !== 'none');
      const texts = {};
      for (const [id, e] of byId) if (id !== 'form') texts[id] = e.textContent;
      process.stdout.write(JSON.stringify({
        lang: documentElement.lang, title: globalThis.document.title,
        label: form.attributes.get('aria-label'), style: styleOf(form),
        form: shown.map(html).join(''), controls: shown.map((e) => [e.id, tree(e)]), texts,
      }));
    },
  });
  require(path.resolve(program));
}

// --- The page ---

function formHtml(state) {
  return `<div id="form" role="application" aria-label="${escapeAttribute(state.label)}" ` +
         `style="${state.style}">${state.form}</div>`;
}

// A script with short names inside its functions (its own globals, which
// the program and the page call, keep theirs), compressed, without comments
// and blanks: by Terser (Debian's node-terser, found through NODE_PATH), as
// the program's script.
async function shortened(text) {
  return (await minify(text, {compress: {passes: 2}, mangle: true})).code + '\n';
}

// A style sheet or script without its comments (/* ... */, and // where a
// line holds nothing else), blank lines and indentation (the page's own
// scripts and style have no text that runs over lines).
function withoutComments(text) {
  return text.replace(/\/\*[^]*?\*\//g, '').split('\n').map((line) => line.trim())
    .filter((line) => line && !line.startsWith('//')).join('\n') + '\n';
}

// The style sheet without its comments and the blanks around its braces,
// colons, semicolons, commas and child selectors.
function compactStyle(text) {
  return withoutComments(text).replace(/\s+/g, ' ').replace(/\s*([{};,>])\s*/g, '$1')
    .replace(/;}/g, '}').replace(/: /g, ':').trim() + '\n';
}

// The page's content security policy: scripts only from the page's own
// files or, inline, by their hashes (and the program's WebAssembly); its one
// style sheet by its hash, style attributes (the start state places its
// controls with them); nothing from any other origin (data: only for the
// program opened from a folder, whose WebAssembly is inside its script and
// read as a data: address: no network), no plugins, no base address, no
// forms; and, where the browser has them, Trusted Types with the page's own
// policy.
function contentSecurityPolicy(page) {
  const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  const scripts = [...page.matchAll(/<script>([^]*?)<\/script>/g)].map((m) => hash(m[1]));
  const styles = [...page.matchAll(/<style>([^]*?)<\/style>/g)].map((m) => hash(m[1]));
  return [
    "default-src 'none'",
    `script-src 'self' 'wasm-unsafe-eval' ${scripts.join(' ')}`,
    `style-src-elem ${styles.join(' ')}`,
    "style-src-attr 'unsafe-inline'",
    "img-src 'self'", "connect-src 'self' data:", "manifest-src 'self'", "worker-src 'self'",
    "object-src 'none'", "base-uri 'none'", "form-action 'none'",
    "require-trusted-types-for 'script'", 'trusted-types ladder',
  ].join('; ');
}

// The languages whose numbers are written with a decimal comma by default,
// as this build's number formats (the same data browsers carry) have them:
// the start state's quick choice of separator (index.html).
function commaLanguages() {
  const letters = [...'abcdefghijklmnopqrstuvwxyz'];
  const codes = letters.flatMap((first) => letters.map((second) => first + second));
  return Intl.NumberFormat.supportedLocalesOf(codes).filter((code) => code.length === 2 && new Intl.NumberFormat(code)
    .formatToParts(1.5).find((part) => part.type === 'decimal').value === ',');
}

async function main() {
  const [program, template, folder, version, catalogues, ...languages] = process.argv.slice(2);
  const texts = JSON.parse(fs.readFileSync(catalogues, 'utf8'));
  const states = languages.map((language) => JSON.parse(execFileSync(
    process.execPath, [__filename, '--start-state', program, language, catalogues], {encoding: 'utf8'})));
  const [english, ...others] = states;
  // The others each in a small script of their own (start-LANG.js), which
  // the page loads before its first paint only for a student of that
  // language: what differs from the English start state (the controls'
  // captions, names, hints and the widths the captions take), which it
  // changes in place, and the language's texts, which the program takes.
  // (Those in a function the program calls: the browser makes the large list
  // only then, not before the first paint.)
  const ids = (state) => state.controls.map(([id]) => id).join(' ');
  for (const state of others) {
    const code = languages[states.indexOf(state)];
    if (ids(state) !== ids(english)) throw new Error(`${code}: the start state shows other controls`);
    const changes = {};
    state.controls.forEach(([id, control], i) => {
      const changed = changesBetween(english.controls[i][1], control, `${code}: ${id}`);
      if (changed.length) changes[id] = changed;
    });
    fs.writeFileSync(path.join(folder, `start-${code}.js`),
                     `ladderStartState=${JSON.stringify({lang: state.lang, title: state.title,
                                                         label: state.label, texts: state.texts,
                                                         changes})};\n` +
                     `function ladderCatalogue(){return ${JSON.stringify({code, entries: texts[code]})};}\n`);
  }
  let page = fs.readFileSync(template, 'utf8');
  page = page.replace('<!--start state-->', formHtml(english))
    .replace('[/*start languages*/]', JSON.stringify(languages.slice(1)))
    .replace('%COMMA LANGUAGES%', commaLanguages().join(' '));
  // The style inside the page: nothing to wait for before the first paint.
  // The comments of the style and the scripts stay in their sources.
  page = page.replace('<link rel="stylesheet" href="ladder.css">',
                      `<style>\n${compactStyle(fs.readFileSync(path.join(__dirname, 'ladder.css'), 'utf8'))}</style>`);
  const scripts = await Promise.all([...page.matchAll(/<script>([^]*?)<\/script>/g)].map((m) => shortened(m[1])));
  page = page.replace(/(<script>)([^]*?)(<\/script>)/g, (_, open, script, close) => open + scripts.shift() + close);
  fs.writeFileSync(path.join(folder, 'page.js'), await shortened(fs.readFileSync(path.join(__dirname, 'page.js'), 'utf8')));
  for (const [id, text] of Object.entries(english.texts)) {
    page = page.replace(new RegExp(`(id="${id}"[^>]*>)[^<]*`), (_, open) => open + escapeText(text));
  }
  page = page.replace('%CSP%', contentSecurityPolicy(page));
  fs.writeFileSync(path.join(folder, 'index.html'), page);

  // The service worker keeps every file the page loads, under a name made of
  // the version and the files' own hash: a changed file is a new worker,
  // which replaces the old files at the next visit with the network. (A
  // language's start state is kept once the page has loaded it.)
  const files = ['./', 'index.html', 'page.js', 'ladder.js', 'ladder.wasm', 'ladder-48.png',
                 'ladder-192.png', 'ladder-512.png', 'manifest.webmanifest', 'LICENSE.txt'];
  const hash = crypto.createHash('sha256');
  for (const file of files.slice(1)) hash.update(fs.readFileSync(path.join(folder, file)));
  for (const code of languages.slice(1)) hash.update(fs.readFileSync(path.join(folder, `start-${code}.js`)));
  const worker = withoutComments(fs.readFileSync(path.join(__dirname, 'service-worker.js'), 'utf8'))
    .replace('@CACHE@', `ladder-${version}-${hash.digest('hex').slice(0, 12)}`)
    .replace('@FILES@', JSON.stringify(files));
  fs.writeFileSync(path.join(folder, 'service-worker.js'), worker);
}

if (process.argv[2] === '--start-state') {
  const texts = JSON.parse(fs.readFileSync(process.argv[5], 'utf8'))[process.argv[4]];
  startState(process.argv[3], process.argv[4], texts && {code: process.argv[4], entries: texts});
} else {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
