// The browser build's figures in headless Chromium, as rows of the benchmark table (tab-separated
// in the columns of BenchRow.h): the page's load to its first frame against a bare page's, and
// the time from a mouse press on Image1 to the canvas repainted over a player's games; all of
// them times, which depend on the machine.
//   node bench/web/PageBench.js PAGE.html [PRESSES]      (START_RUNS loads of each page)
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {launch, close} = require('../../tests/web/Browser');

const [pagePath, pressArgument] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node PageBench.js PAGE.html [PRESSES]');
  process.exit(2);
}
const presses = Number(pressArgument || 1000);
const warmUpPresses = 50;
const loads = Number(process.env.START_RUNS || 30);

const sorted = (samples) => [...samples].sort((a, b) => a - b);
const percentile = (samples, fraction) => {
  const s = sorted(samples);
  return s[Math.min(s.length - 1, Math.floor(fraction * s.length))];
};
const median = (samples) => {
  const s = sorted(samples);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
// As BenchRow.cpp writes them: three significant figures.
function duration(ms) {
  const [value, unit] = ms < 1 ? [ms * 1000, 'µs'] : ms < 1000 ? [ms, 'ms'] : [ms / 1000, 's'];
  return `${value.toFixed(value < 10 ? 2 : value < 100 ? 1 : 0)} ${unit}`;
}
const row = (...cells) => process.stdout.write(cells.join('\t') + '\n');

// The first contentful paint: for the game, its window with its caption and menu bar, which
// the page carries and draws before its program runs; for the bare page, a line of text. Timed
// from the page's trace, to the microsecond: the page's own performance entry reads in steps of
// 4 ms.
async function firstFrame(browser, url) {
  const page = await browser.newPage();
  await page.tracing.start({categories: ['loading', 'blink.user_timing']});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint')[0] &&
                                   document.querySelector('body *'));
  const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
  await page.close();
  const paint = events.find((e) => e.name === 'firstContentfulPaint');
  const start = events.find((e) => e.name === 'navigationStart' &&
                                   e.args.data?.navigationId === paint?.args.data.navigationId);
  if (!start) throw new Error(`no first contentful paint with its navigation in the trace of ${url}`);
  return (paint.ts - start.ts) / 1000;
}

// The time from the load until the program has taken over the window of the page's markup and
// shown it as its own, drawn and ready for input: read on the page's clock after that frame, in loads of their own, as
// the watch it needs is work the loads above would not have.
async function programShown(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      if (!document.querySelector('.q-main')) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => { window.benchProgramShown = performance.now(); }));
    }).observe(document, {subtree: true, childList: true, attributes: true, attributeFilter: ['class']});
  });
  await page.goto(url, {waitUntil: 'load'});
  const shown = await (await page.waitForFunction(() => window.benchProgramShown)).jsonValue();
  await page.close();
  return shown;
}

async function loadTimes(browser, url, bareUrl) {
  const game = [];
  const bare = [];
  // Alternated, so that both see the same state of the machine.
  for (let run = 0; run < loads; run++) {
    game.push(await firstFrame(browser, url));
    bare.push(await firstFrame(browser, bareUrl));
  }
  row('page load to the first frame drawn, Chromium', duration(median(game)), `bare page ${duration(median(bare))}`,
      (median(game) / median(bare)).toFixed(2), '≤ 1.3',
      `${loads} each, ${duration(Math.min(...game))}–${duration(Math.max(...game))} / ` +
      `${duration(Math.min(...bare))}–${duration(Math.max(...bare))}`, 'yes');
  const program = [];
  for (let run = 0; run < loads; run++) program.push(await programShown(browser, url));
  row('  … to the program\'s own window, drawn', duration(median(program)), '', '', '',
      `${loads}, ${duration(Math.min(...program))}–${duration(Math.max(...program))}`, 'yes');
}

// Plays games as the window tests do: the fleet along the top rows, then shots cell by cell;
// every message box is answered with Enter, untimed. The clock runs from the press event's
// time to the end of the canvas's putImageData.
async function pressTimes(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.benchPress = 0;
    window.benchSamples = [];
    document.addEventListener('mousedown', (e) => { window.benchPress = e.timeStamp; }, true);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function(...args) {
      put.apply(this, args);
      if (window.benchPress) window.benchSamples.push(performance.now() - window.benchPress);
      window.benchPress = 0;
    };
  });
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForSelector('.q-main .q-menubar');
  const origin = await page.$eval('.q-main > .q-client', (c) => c.getBoundingClientRect().toJSON());
  const at = async (selector, text) => page.$$eval(selector, (items, wanted) => {
    const box = items.find((i) => i.textContent === wanted).getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  }, text);
  // Returns whether a new game began, which its first message tells.
  const answerBoxes = async () => {
    let newGame = false;
    for (;;) {
      const message = await page.$eval('dialog[open] .q-text', (t) => t.textContent).catch(() => null);
      if (message === null) return newGame;
      newGame = newGame || message.startsWith('Расставьте');
      await page.keyboard.press('Enter');
    }
  };
  const grid = 8;
  const boardSize = Math.trunc((563 - 60) / 2);
  const cell = Math.trunc(boardSize / grid);
  const cellPoint = (left, column, row) => ({
    x: origin.x + left + (column - 0.5) * cell,
    y: origin.y + 20 + (row - 0.5) * cell,
  });
  const title = await at('.q-menubar > .q-item > .q-caption', 'Игра');
  await page.mouse.click(title.x, title.y);
  const hard = await at('.q-menu > .q-item > .q-caption', 'Сложно');
  await page.mouse.click(hard.x, hard.y);
  await answerBoxes();
  let placed = 0;
  let shot = 0;
  for (let press = -warmUpPresses; press < presses; press++) {
    const placing = placed < grid;
    const point = placing ? cellPoint(20, placed + 1, 1) : cellPoint(40 + boardSize, (shot % grid) + 1, Math.floor(shot / grid) % grid + 1);
    if (placing) placed++;
    else shot++;
    if (press === 0) await page.evaluate(() => { window.benchSamples = []; });
    await page.mouse.click(point.x, point.y);
    if (await answerBoxes()) {
      placed = 0;
      shot = 0;
    }
  }
  const samples = await page.evaluate(() => window.benchSamples);
  await page.close();
  row('press on Image1 to repaint, Chromium: all presses',
      `median ${duration(median(samples))}, p99 ${duration(percentile(samples, 0.99))}`, '', '', '',
      `${samples.length} presses, max ${duration(Math.max(...samples))}`, 'yes');
}

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-bench-'));
  const bare = path.join(folder, 'bare.html');
  fs.writeFileSync(bare, '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head>' +
                         '<body><div>Quorvale</div></body></html>');
  const browser = await launch({unpacedFrames: true});
  try {
    await loadTimes(browser, pathToFileURL(path.resolve(pagePath)).href, pathToFileURL(bare).href);
    await pressTimes(browser, pathToFileURL(path.resolve(pagePath)).href);
  } finally {
    await close(browser);
    fs.rmSync(folder, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
