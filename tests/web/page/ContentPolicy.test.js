// The page makes no network request of its own, and says so: the one-file page and the web app
// each carry a Content-Security-Policy that allows nothing beyond the page itself (and, for the
// web app, its own folder's manifest, icons and worker), and nothing the page does is blocked
// by it. Loaded with every request but the page's own failing, the game still starts, having
// asked for nothing else.
//   node --test tests/web/page/ContentPolicy.test.js   with QUORVALE_PAGE and QUORVALE_WEB_APP
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {launch, openPage, close} = require('../Browser');
const {pagePath, url: pageUrl} = require('./Playing');
const {serve} = require('./StaticServer');

const appFolder = process.env.QUORVALE_WEB_APP || path.join(__dirname, '../../../build-web/web-app');

// The policy a page's markup carries, as its directives by name.
function policyOf(file) {
  const match = fs.readFileSync(file, 'utf8').match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/);
  assert.ok(match, `${file} carries a Content-Security-Policy`);
  return Object.fromEntries(match[1].split(';').map((directive) => {
    const [name, ...sources] = directive.trim().split(/\s+/);
    return [name, sources];
  }));
}

// The sources a directive may name without reaching beyond the page: what it carries, by hash,
// its own WebAssembly and data: URLs; and where given, its own folder.
function assertNothingBeyond(policy, ownFolder) {
  assert.deepEqual(policy['default-src'], ["'none'"]);
  for (const [name, sources] of Object.entries(policy)) {
    for (const source of sources) {
      const allowed = /^'sha256-[A-Za-z0-9+/]+=*'$/.test(source) || ["'none'", "'wasm-unsafe-eval'"].includes(source) ||
        (source === 'data:' && name === 'img-src') || (source === "'self'" && ownFolder.includes(name));
      assert.ok(allowed, `${name} allows ${source}`);
    }
  }
}

// Loads the page with every request but the page's own document failing; returns the page,
// once its program's window is shown, and the requests it made.
async function loadAlone(browser, url, ownFolder) {
  const requests = [];
  const page = await openPage(browser, url, async (tab) => {
    await tab.setRequestInterception(true);
    tab.on('request', (request) => {
      const address = request.url();
      if (address.startsWith('data:') || address.startsWith('blob:')) return request.continue();
      requests.push(address);
      const own = address === url || (ownFolder && address.startsWith(url));
      return own ? request.continue() : request.abort('internetdisconnected');
    });
  });
  await page.waitForSelector('.q-main .q-menubar');
  return {page, requests};
}

test('the one-file page allows nothing beyond itself, asks for nothing, and nothing it does is blocked', async () => {
  assertNothingBeyond(policyOf(pagePath), []);
  const browser = await launch();
  try {
    const {page, requests} = await loadAlone(browser, pageUrl, false);
    await page.evaluate(() => new Promise((done) => setTimeout(done, 500)));
    assert.deepEqual(requests, [pageUrl]);
    assert.deepEqual(page.problems, []);
  } finally {
    await close(browser);
  }
});

test('the web app allows nothing beyond its own folder, asks only for its own files, and nothing it does is blocked', async () => {
  assertNothingBeyond(policyOf(path.join(appFolder, 'index.html')), ['manifest-src', 'worker-src', 'img-src']);
  const server = await serve(path.resolve(appFolder));
  const browser = await launch();
  try {
    const {page, requests} = await loadAlone(browser, server.url, true);
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(requests.filter((address) => !address.startsWith(server.url)), []);
    assert.deepEqual(page.problems, []);
  } finally {
    await close(browser);
    await server.close();
  }
});
