// Debian's Chromium, headless through puppeteer-core, for the page's tests and its benchmark
// (bench/web/PageBench.js), and the page opened in it. Offline: no network, no first-run work,
// a fresh profile that puppeteer removes.
const puppeteer = require('puppeteer-core');

const chromiumFlags = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// options.unpacedFrames: frames are drawn as soon as they are ready, not at the next tick of a
// 60 Hz clock, so that a first paint is timed by the work before it and not by where the load
// fell between two ticks.
async function launch(options = {}) {
  const args = [...chromiumFlags];
  if (options.unpacedFrames) args.push('--disable-gpu-vsync', '--disable-frame-rate-limit');
  // Chromium's sandbox cannot start as root, as in CI's containers.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: {width: options.width || 1024, height: options.height || 768,
                      deviceScaleFactor: options.deviceScaleFactor || 1,
                      isMobile: !!options.touch, hasTouch: !!options.touch},
  });
}

// A page whose script errors, console errors and breaches of its Content-Security-Policy fail
// the test that reads them; prepare, if given, runs on the new tab before the page loads.
async function openPage(browser, url, prepare) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => document.addEventListener('securitypolicyviolation', (e) => {
    console.error(`blocked by the page's policy: ${e.violatedDirective} ${e.blockedURI}`);
  }));
  if (prepare) await prepare(page);
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.problems = problems;
  await page.goto(url, {waitUntil: 'load'});
  return page;
}

// Closes the browser, and kills it where it has not closed within the time: a browser stuck in
// a page is not to hold its test past the test's own limit.
async function close(browser, seconds = 10) {
  let timer;
  const late = new Promise((resolve) => {
    timer = setTimeout(resolve, seconds * 1000, false);
  });
  const closed = await Promise.race([browser.close().then(() => true, () => false), late]);
  clearTimeout(timer);
  if (!closed) browser.process()?.kill('SIGKILL');
}

module.exports = {launch, openPage, close};
