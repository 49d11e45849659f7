// Finishes a page that emscripten has linked with its program's script and module beside it
// (PAGE.js, PAGE.wasm), with node alone:
// - The script and the module, which the page's shell holds back in <template id="q-program">
//   to start after the first frame, are carried compressed (gzip, base64) in data blocks of
//   their own, q-program and q-module, which no browser runs: the page is one file, and its
//   parser reads half as much before the first frame. The shell's starter unpacks them and runs
//   the script with the module as its Module.wasmBinary.
// - The page's Content-Security-Policy goes in as its first element: the page runs and styles
//   only what it carries, each inline script (the program's as unpacked) and style sheet named
//   by its hash, compiles WebAssembly only from its own bytes and shows pictures only from data:
//   URLs; it fetches, frames, sends and submits nothing.
// A head's addition, if given, goes in first, and directives given after it add to the policy,
// as the web app's manifest and service worker need. The target is written whole or not at all.
//   node FinishPage.js PAGE.html TARGET.html [ADDITION.html [DIRECTIVE...]]
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const [source, target, addition, ...directives] = process.argv.slice(2);
const fail = (message) => {
  console.error(`FinishPage.js: ${message}`);
  process.exit(1);
};
if (!source || !target) fail('usage: node FinishPage.js PAGE.html TARGET.html [ADDITION.html [DIRECTIVE...]]');

let page = fs.readFileSync(source, 'utf8');
if (addition) page = page.replace('</head>', () => fs.readFileSync(addition, 'utf8') + '</head>');

const beside = (extension) => path.join(path.dirname(source), path.basename(source, '.html') + extension);
const script = fs.readFileSync(beside('.js'), 'utf8');
const carried = (id, bytes) =>
  `<script type="application/gzip" id="${id}">${zlib.gzipSync(bytes, {level: 9}).toString('base64')}</script>`;
const held = /<template id="q-program">[\s\S]*?<\/template>/;
if (!held.test(page)) fail(`${source}: expected the program held back in <template id="q-program">`);
page = page.replace(held, () => carried('q-module', fs.readFileSync(beside('.wasm'))) + '\n' +
                              carried('q-program', Buffer.from(script, 'utf8')));

// Every inline script and style sheet, the program's as unpacked among them; a script or style
// with attributes other than the program's carrier, a source from outside, would be one the
// policy does not allow.
if (/<script\s(?!type="application\/gzip" id="q-(program|module)")/.test(page) || /<style\s/.test(page) || / style="/.test(page)) {
  fail(`${source}: expected inline scripts and style sheets with no attributes, and no style attributes`);
}
const inline = (element) => [...page.matchAll(new RegExp(`<${element}>([\\s\\S]*?)</${element}>`, 'g'))].map((m) => m[1]);
const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const scripts = [...inline('script'), script].map(hash);
const styles = inline('style').map(hash);

// Each directive by its name, with its sources; one given again adds its sources to the first.
const policy = new Map([
  ['default-src', ["'none'"]],
  ['script-src', [...scripts, "'wasm-unsafe-eval'"]],
  ['style-src', styles],
  ['img-src', ['data:']],
  ['base-uri', ["'none'"]],
  ['form-action', ["'none'"]],
]);
for (const directive of directives) {
  const [name, ...sources] = directive.trim().split(/\s+/);
  policy.set(name, [...(policy.get(name) || []), ...sources]);
}
const content = [...policy].map(([name, sources]) => [name, ...sources].join(' ')).join('; ');
const charset = '<meta charset="utf-8">\n';
if (!page.includes(charset)) fail(`${source}: expected ${charset.trim()}`);
page = page.replace(charset, () => `${charset}<meta http-equiv="Content-Security-Policy" content="${content}">\n`);

const scratch = `${target}.part`;
fs.writeFileSync(scratch, page);
fs.renameSync(scratch, target);
