// The game's window as the page's markup carries it, drawn before the program has run: the first
// frame a player sees. The tests hold it, on a page whose program is left out, against the
// program's own window: the same pixels on a desktop, the same place on a phone; and once the
// program runs, the window it works is that markup, taken over, not replaced by a copy.
//   node --test tests/web/page/FirstFrame.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {PNG} = require('pngjs');
const {launch, openPage, close} = require('../Browser');
const {url, pagePath} = require('./Playing');

// The page as its first frame shows it: its program's carriers left out, and the script that
// starts it, the page's last.
const withoutProgram = (() => {
  const page = fs.readFileSync(pagePath, 'utf8');
  const carriers = /<script type="application\/gzip" id="q-(module|program)">[^<]*<\/script>\n?/g;
  const starter = /<script>(?:(?!<script>)[\s\S])*<\/script>\s*<\/body>/;
  assert.equal(page.match(carriers).length, 2, 'the page carries its program\'s script and module');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-first-frame-')), 'first-frame.html');
  fs.writeFileSync(file, page.replace(carriers, '').replace(starter, '</body>'));
  return pathToFileURL(file).href;
})();

// The page's windows and what else it carries, and the first one's pixels, as a page whose
// program runs shows them once it has started, or as the page without its program shows them.
async function windowOnPage(browser, programRuns) {
  const page = await openPage(browser, programRuns ? url : withoutProgram);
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
    await close(browser);
  }
}

function assertWithin(rect, viewport, what) {
  assert.ok(rect.left >= 0 && rect.top >= 0 && rect.right <= viewport.width && rect.bottom <= viewport.height,
            `${what}: all of it on the page`);
}

test('before its program runs, the page shows the window as the program draws it, pixel for pixel', () =>
  withBrowser({width: 1280, height: 800}, async (browser) => {
    const copy = await windowOnPage(browser, false);
    const program = await windowOnPage(browser, true);
    assert.equal(copy.windows, 1);
    assert.deepEqual(copy.caption, ['Quorvale Морской Бой']);
    assert.deepEqual(copy.menus, ['Игра', 'Справка']);
    assert.equal(copy.title, 'Quorvale Морской Бой');
    assert.deepEqual(copy.rect, program.rect);
    assertWithin(copy.rect, copy.viewport, 'the first frame\'s window');
    assert.equal(differingPixels(copy.picture, program.picture, copy.rect, copy.ratio), 0);
    assert.deepEqual(copy.problems, []);
    assert.deepEqual(program.problems, []);
  }));

test('on a phone the window of the first frame is fitted as the program fits its own', () =>
  withBrowser({width: 390, height: 844, deviceScaleFactor: 3, touch: true}, async (browser) => {
    const copy = await windowOnPage(browser, false);
    const program = await windowOnPage(browser, true);
    assertWithin(copy.rect, copy.viewport, 'the first frame\'s window');
    for (const side of ['left', 'top', 'width', 'height']) {
      assert.ok(Math.abs(copy.rect[side] - program.rect[side]) < 0.5, `${side}: ${copy.rect[side]} against ${program.rect[side]}`);
    }
    assert.ok(program.rect.width < 390, 'scaled down');
  }));

// The first window the page's parser puts in, and every element that leaves the page, watched
// from before the page's markup is read.
function watchTheMarkup() {
  window.markupWatch = {window: null, removed: []};
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const added of change.addedNodes) {
        if (!window.markupWatch.window && added.classList && added.classList.contains('q-window')) {
          window.markupWatch.window = added;
        }
      }
      for (const removed of change.removedNodes) {
        if (removed.nodeType === Node.ELEMENT_NODE) window.markupWatch.removed.push(removed.outerHTML.slice(0, 80));
      }
    }
  }).observe(document, {subtree: true, childList: true});
}

test('once the program runs, the window it works is the markup\'s, taken over with its menu titles, one icon and the caption as the title', () =>
  withBrowser({width: 1024, height: 768}, async (browser) => {
    const page = await openPage(browser, url, (tab) => tab.evaluateOnNewDocument(watchTheMarkup));
    await page.waitForSelector('.q-main .q-menubar');
    const state = await page.evaluate(() => {
      const main = document.querySelector('.q-main');
      return {
        windows: [...document.querySelectorAll('.q-window')].filter((w) => w.getClientRects().length > 0).length,
        taken: main === window.markupWatch.window,
        removedFromWindow: window.markupWatch.removed.filter((html) => html.includes('q-')),
        waiting: document.querySelectorAll('[data-q-markup]').length,
        inert: main.inert,
        icons: document.querySelectorAll('link[rel="icon"], .q-main .q-icon').length,
        title: document.title,
      };
    });
    assert.deepEqual(state, {windows: 1, taken: true, removedFromWindow: [], waiting: 0, inert: false, icons: 2,
                             title: 'Quorvale Морской Бой'});
    assert.deepEqual(page.problems, []);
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
  }));
