// Finishes the page emscripten has linked, so that its first frame shows the game's window
// without waiting for the program's script:
// - The window as the program builds it is drawn once in headless Chromium, and its elements
//   and style rules are written into the page before any script, inert, centred and fitted to
//   the viewport by CSS alone; the program's own window takes its place as it is shown.
// - The program's script and the WebAssembly module that emscripten writes into it as a data:
//   URL (SINGLE_FILE) are carried compressed, in elements of their own that no browser runs,
//   and started after the first frame (StartAfterFirstFrame.js): their compilation and main's
//   run no longer hold up the window's first paint, and the parser reads 60 KB of them, not
//   155 KB. The script's copy of the module becomes an empty data: URL.
//   node FinishPage.js PAGE.html      (rewrites the page in place)
const fs = require('node:fs');
const zlib = require('node:zlib');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {launch} = require('./HeadlessChromium');

const [page] = process.argv.slice(2);
const fail = (message) => {
  console.error(`${page}: ${message}`);
  process.exit(1);
};

// The main window as the program has built it, taken from the page as the first frame shows
// it: the elements drawn in it and the style rules that reach them, nothing that only opens
// later (the menus, the surface) or changes under the pointer, which the copy never follows.
// It has ids of its own and no place on the page yet; the sizes and margin its placement reads
// come with it.
function copyWindow() {
  const main = document.querySelector('.q-main');
  const inside = [...main.querySelectorAll('*')];
  const drawn = [document.documentElement, document.body, main, ...inside.filter((e) => e.getClientRects().length > 0)];
  const copy = main.cloneNode(true);
  const copied = [...copy.querySelectorAll('*')];
  inside.forEach((element, i) => { if (!drawn.includes(element)) copied[i].remove(); });
  copy.classList.replace('q-main', 'q-shell');
  copy.setAttribute('data-q-shell', '');
  copy.inert = true;
  copy.style.removeProperty('transform');
  copy.querySelectorAll('[id]').forEach((e) => { e.id += '-shell'; });
  copy.querySelectorAll('[aria-labelledby]').forEach((e) => {
    e.setAttribute('aria-labelledby', e.getAttribute('aria-labelledby').replace(/\S+/g, '$&-shell'));
  });
  const reaches = (rule) => !(rule instanceof CSSStyleRule) || rule.selectorText.split(',').some((selector) => {
    const element = selector.replace(/::[\w-]+/g, '').trim();
    return drawn.some((e) => e.matches(element));
  });
  const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]).filter(reaches);
  const icon = document.querySelector('link[rel="icon"]');
  return {
    title: document.title,
    icon: icon ? icon.getAttribute('href') : null,
    style: rules.map((rule) => rule.cssText).join('\n'),
    window: copy.outerHTML,
    width: main.offsetWidth,
    height: main.offsetHeight,
    margin: QuorvaleWindow.margin,
  };
}

async function drawWindow() {
  // Large enough that the window is drawn at its own size.
  const browser = await launch({width: 1280, height: 800});
  try {
    const tab = await browser.newPage();
    const problems = [];
    tab.on('pageerror', (error) => problems.push(String(error)));
    await tab.goto(pathToFileURL(path.resolve(page)).href, {waitUntil: 'load'});
    await tab.waitForSelector('.q-main .q-menubar', {timeout: 20000});
    if (problems.length) fail(`the program failed in Chromium: ${problems.join('; ')}`);
    return await tab.evaluate(copyWindow);
  } finally {
    await browser.close();
  }
}

// Centred as the program centres its window, on whole pixels, and scaled down as a whole where
// the viewport is smaller, where the browser can divide one length by another; where it cannot,
// the program fits it as it starts.
function placement({width, height, margin}) {
  const centred = (room, size) => `calc((${room} - ${size}) / 2)`;
  const fit = `min(1, (100vw - ${2 * margin}px) / ${width}px, (100vh - ${2 * margin}px) / ${height}px)`;
  return [
    `.q-shell { left: ${centred('100vw', `${width}px`)}; top: ${centred('100vh', `${height}px`)};`,
    `  left: round(${centred('100vw', `${width}px`)}, 1px); top: round(${centred('100vh', `${height}px`)}, 1px); }`,
    '@supports (scale: calc(1px / 1px)) {',
    `  .q-shell { --q-fit: ${fit}; scale: var(--q-fit);`,
    `    left: round(${centred('100vw', `${width}px * var(--q-fit)`)}, 1px); top: round(${centred('100vh', `${height}px * var(--q-fit)`)}, 1px); }`,
    '}',
  ].join('\n');
}

const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

// The page's parts: what comes before its one script, the script's text and what follows it.
function parts(html) {
  const open = '<script>\n';
  const close = '</script>\n';
  const begin = html.indexOf(open);
  const end = html.indexOf(close, begin);
  const modules = [...html.matchAll(/"data:application\/octet-stream;base64,([A-Za-z0-9+/=]{64,})"/g)];
  if (begin < 0 || end < 0 || modules.length !== 1 || !html.includes('<title></title>')) {
    fail(`expected a page with an empty title and one script carrying one module, found ${modules.length} modules`);
  }
  return {
    before: html.slice(0, begin),
    script: html.slice(begin + open.length, end),
    after: html.slice(end + close.length),
    module: modules[0],
  };
}

(async () => {
  const linked = parts(fs.readFileSync(page, 'utf8'));
  const shell = await drawWindow();
  const head = [
    `<title>${escapeText(shell.title)}</title>`,
    shell.icon ? `<link rel="icon" href="${escapeAttribute(shell.icon)}" data-q-shell>` : '',
    `<style data-q-shell>\n${shell.style}\n${placement(shell)}\n</style>`,
  ].filter(Boolean).join('\n');
  const carried = (id, bytes) =>
    `<script type="application/gzip" id="${id}">${zlib.gzipSync(bytes, {level: 9}).toString('base64')}</script>\n`;
  const script = linked.script.replace(linked.module[0], () => '"data:application/octet-stream;base64,"');
  const start = fs.readFileSync(path.join(__dirname, 'StartAfterFirstFrame.js'), 'utf8');
  fs.writeFileSync(page, [
    linked.before.replace('<title></title>', () => head).replace('<body>\n', () => `<body>\n${shell.window}\n`),
    carried('quorvale-module', Buffer.from(linked.module[1], 'base64')),
    carried('quorvale-program', Buffer.from(script)),
    `<script>\n${start}</script>\n`,
    linked.after,
  ].join(''));
})().catch((error) => fail(String(error)));
