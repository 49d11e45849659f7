// Moves the WebAssembly module that emscripten writes into the page's script as a data: URL
// (SINGLE_FILE) into an element of its own before the script, which reads it from there: the
// parser's preload scan and V8's compilation then read a script of 50 KB, not one of 160 KB of
// which two thirds is the module, a millisecond of the page's start.
//   node ModuleOutsideScript.js PAGE.html      (rewrites the page in place)
const fs = require('node:fs');

const [page] = process.argv.slice(2);
const html = fs.readFileSync(page, 'utf8');
const literal = /"(data:application\/octet-stream;base64,[A-Za-z0-9+/=]{64,})"/g;
const modules = [...html.matchAll(literal)];
const script = '<script>\n';
if (modules.length !== 1 || html.indexOf(script) < 0) {
  console.error(`${page}: expected one script carrying one module, found ${modules.length} modules`);
  process.exit(1);
}
const id = 'quorvale-module';
const element = `<script type="application/octet-stream" id="${id}">${modules[0][1]}</script>\n`;
const read = `document.getElementById("${id}").textContent`;
fs.writeFileSync(page, html.replace(script, element + script).replace(modules[0][0], () => read));
