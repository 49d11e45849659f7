// The window the page carries, drawn before its program has run: the first frame a player sees.
// With JavaScript off the page shows that copy alone, and the tests hold it against the
// program's own window: the same pixels on a desktop, the same place on a phone; once the
// program runs, its window alone is left.
//   node --test tests/web/FirstFrame.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const {PNG} = require('pngjs');
const {launch, openPage} = require('./Browser');
const {url} = require('./Playing');

// The page's windows and what else it carries, and the first one's pixels, as a page whose
// program runs shows them once it has started, or as a page without JavaScript shows them.
async function windowOnPage(browser, programRuns) {
  const page = await openPage(browser, url, (tab) => tab.setJavaScriptEnabled(programRuns));
  if (programRuns) {
    await page.waitForSelector('.q-main .q-menubar');
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }
  const state = await page.evaluate(() => {
    const windows = [...document.querySelectorAll('.q-window')].filter((w) => w.getClientRects().length > 0);
    const shown = (selector) => [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length > 0)
      .map((e) => e.textContent);
    return {
      windows: windows.length,
      rect: windows.length ? windows[0].getBoundingClientRect().toJSON() : null,
      caption: shown('.q-window .q-title'),
      menus: shown('.q-window .q-menubar > .q-item > .q-caption'),
      copies: document.querySelectorAll('[data-q-shell]').length,
      icons: document.querySelectorAll('link[rel="icon"]').length,
      title: document.title,
      viewport: {width: document.documentElement.clientWidth, height: document.documentElement.clientHeight},
    };
  });
  const ratio = await page.evaluate(() => devicePixelRatio);
  const picture = PNG.sync.read(Buffer.from(await page.screenshot()));
  await page.close();
  return {...state, ratio, picture, problems: page.problems};
}

// The pixels of the rectangle, in CSS pixels, that differ between the two pictures.
function differingPixels(a, b, rect, ratio) {
  let differing = 0;
  for (let y = Math.floor(rect.top * ratio); y < Math.ceil(rect.bottom * ratio); y++) {
    for (let x = Math.floor(rect.left * ratio); x < Math.ceil(rect.right * ratio); x++) {
      const i = (y * a.width + x) * 4;
      if (a.data.readUInt32BE(i) !== b.data.readUInt32BE(i)) differing++;
    }
  }
  return differing;
}

async function withBrowser(options, body) {
  const browser = await launch(options);
  try {
    await body(browser);
  } finally {
    await browser.close();
  }
}

function assertWithin(rect, viewport, what) {
  assert.ok(rect.left >= 0 && rect.top >= 0 && rect.right <= viewport.width && rect.bottom <= viewport.height,
            `${what}: all of it on the page`);
}

test('before its program runs, the page shows the window the program draws, pixel for pixel', () =>
  withBrowser({width: 1280, height: 800}, async (browser) => {
    const copy = await windowOnPage(browser, false);
    const program = await windowOnPage(browser, true);
    assert.equal(copy.windows, 1);
    assert.deepEqual(copy.caption, ['Quorvale Морской Бой']);
    assert.deepEqual(copy.menus, ['Игра', 'Справка']);
    assert.equal(copy.title, 'Quorvale Морской Бой');
    assert.deepEqual(copy.rect, program.rect);
    assertWithin(copy.rect, copy.viewport, 'the copy');
    assert.equal(differingPixels(copy.picture, program.picture, copy.rect, copy.ratio), 0);
    assert.deepEqual(program.problems, []);
  }));

test('on a phone the window the page carries is fitted as the program fits its own', () =>
  withBrowser({width: 390, height: 844, deviceScaleFactor: 3, touch: true}, async (browser) => {
    const copy = await windowOnPage(browser, false);
    const program = await windowOnPage(browser, true);
    assertWithin(copy.rect, copy.viewport, 'the copy');
    for (const side of ['left', 'top', 'width', 'height']) {
      assert.ok(Math.abs(copy.rect[side] - program.rect[side]) < 0.5, `${side}: ${copy.rect[side]} against ${program.rect[side]}`);
    }
    assert.ok(program.rect.width < 390, 'scaled down');
  }));

test('once the program runs, its own window alone is left, with one icon and the caption as the title', () =>
  withBrowser({width: 1024, height: 768}, async (browser) => {
    const program = await windowOnPage(browser, true);
    assert.equal(program.windows, 1);
    assert.equal(program.copies, 0);
    assert.equal(program.icons, 1);
    assert.equal(program.title, 'Quorvale Морской Бой');
    assert.deepEqual(program.problems, []);
  }));

test('opened in a background tab, the page starts its program without waiting to be shown', () =>
  withBrowser({width: 1024, height: 768}, async (browser) => {
    const front = await browser.newPage();
    const session = await front.createCDPSession();
    await session.send('Target.createTarget', {url, background: true});
    const target = await browser.waitForTarget((t) => t.type() === 'page' && t.url() === url);
    const page = await target.page();
    await page.waitForSelector('.q-main .q-menubar');
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    assert.equal(await page.$('[data-q-shell]'), null);
  }));
