// Writes a page's Content-Security-Policy into it, as its first element: the page runs and
// styles only what it carries, each inline script and style sheet named by its hash, compiles
// WebAssembly only from its own bytes and shows pictures only from data: URLs; it fetches,
// frames, sends and submits nothing. A head's addition, if given, goes in before the policy is
// made, and directives given after it widen the policy, as the web app's manifest and service
// worker need. The target is written whole or not at all. Needs node alone.
//   node SealPage.js SOURCE.html TARGET.html [ADDITION.html [DIRECTIVE...]]
const crypto = require('node:crypto');
const fs = require('node:fs');

const [source, target, addition, ...directives] = process.argv.slice(2);
const fail = (message) => {
  console.error(`SealPage.js: ${message}`);
  process.exit(1);
};
if (!source || !target) fail('usage: node SealPage.js SOURCE.html TARGET.html [ADDITION.html [DIRECTIVE...]]');

let page = fs.readFileSync(source, 'utf8');
if (addition) page = page.replace('</head>', () => fs.readFileSync(addition, 'utf8') + '</head>');

// Every inline script and style sheet; a script or style with attributes, a source from
// outside, would be one the policy does not allow.
const hashes = (element) => [...page.matchAll(new RegExp(`<${element}>([\\s\\S]*?)</${element}>`, 'g'))]
  .map((match) => `'sha256-${crypto.createHash('sha256').update(match[1], 'utf8').digest('base64')}'`);
const scripts = hashes('script');
const styles = hashes('style');
if (scripts.length === 0 || /<script\s/.test(page) || /<style\s/.test(page) || / style="/.test(page)) {
  fail(`${source}: expected inline scripts and style sheets with no attributes, and no style attributes`);
}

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
