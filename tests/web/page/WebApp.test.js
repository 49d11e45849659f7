// The web app (build-web/web-app/) served as any static host serves it, on 127.0.0.1 alone:
// Chromium finds it installable; after one visit it loads and plays a whole game with the
// network cut off; a new release's page takes the old one's place on the next visit.
//   node --test tests/web/page/WebApp.test.js   with QUORVALE_WEB_APP the built folder's path
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {launch, openPage, close} = require('../Browser');
const {GamePage} = require('./GamePage');
const {PlaceShips, Won, Lost, levels, placeFleet, fireUntilTheEnd} = require('./Playing');
const {serve} = require('./StaticServer');

const appFolder = process.env.QUORVALE_WEB_APP || path.join(__dirname, '../../../build-web/web-app');

// A copy of the web app served until the body ends, at the host's root or under the path given,
// in a browser of its own; the body gets the browser, the copy's folder and its address.
async function withServedApp(body, under) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-web-app-'));
  fs.cpSync(appFolder, folder, {recursive: true});
  const server = await serve(folder, under);
  const browser = await launch();
  try {
    await body({browser, folder, server});
  } finally {
    await close(browser);
    await server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// A visit that ends with the service worker in control of the page, its files kept.
async function visit(browser, url) {
  const page = await openPage(browser, url);
  await page.waitForSelector('.q-main .q-menubar');
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}

// The network cut off, as DevTools' offline mode cuts it, for the page and its service worker.
async function goOffline(browser, page) {
  await page.setOfflineMode(true);
  const worker = await browser.waitForTarget((t) => t.type() === 'service_worker');
  const session = await worker.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
}

// The app is its own folder wherever it is served, at a host's root or in a folder of it: copies
// in two folders of one host are two apps, not one.
for (const under of ['/', '/games/sea/']) {
  test(`Chromium finds the web app installable and knows it by its folder: its manifest, icons and service worker, served at ${under}`, () =>
    withServedApp(async ({browser, server}) => {
      const page = await visit(browser, server.url);
      const session = await page.createCDPSession();
      const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const {url, data} = await session.send('Page.getAppManifest');
      assert.equal(url, `${server.url}manifest.webmanifest`);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'Quorvale Морской Бой');
      assert.equal(manifest.display, 'standalone');
      assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
      const {appId, recommendedId} = await session.send('Page.getAppId');
      assert.deepEqual([appId, recommendedId], [server.url, under]);
      assert.deepEqual(page.problems, []);
    }, under));
}

test('after one visit, the web app loads and plays a whole game with the network cut off', () =>
  withServedApp(async ({browser, server}) => {
    const page = await visit(browser, server.url);
    await goOffline(browser, page);
    await server.close();
    await page.reload({waitUntil: 'load'});
    await page.waitForSelector('.q-main .q-menubar');
    const game = new GamePage(browser, page, {});
    const level = levels[0];
    await game.choose('Игра', level.caption);
    assert.equal(await game.messageShown(), PlaceShips);
    await game.answer();
    await placeFleet(game, level.grid, 'offline');
    assert.ok([Won, Lost].includes(await fireUntilTheEnd(game, level.grid, 'offline')));
    assert.deepEqual(page.problems.filter((problem) => !problem.includes('ERR_INTERNET_DISCONNECTED')), []);
  }));

test('a new release\'s page takes the old one\'s place on the next visit, and is the one kept for offline', () =>
  withServedApp(async ({browser, folder, server}) => {
    const release = (page) => page.$eval('meta[name="test-release"]', (meta) => meta.content).catch(() => 'first');
    const first = await visit(browser, server.url);
    assert.equal(await release(first), 'first');
    await first.close();
    const index = path.join(folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<meta name="test-release" content="second">\n</head>'));
    const next = await visit(browser, server.url);
    assert.equal(await release(next), 'second');
    await goOffline(browser, next);
    await next.reload({waitUntil: 'load'});
    await next.waitForSelector('.q-main .q-menubar');
    assert.equal(await release(next), 'second');
  }));
