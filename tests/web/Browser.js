// Debian's headless Chromium for the page's tests, and the page opened in it.
const {launch} = require('../../platform/forms/web/HeadlessChromium');

// A page whose script errors and console errors fail the test that reads them; prepare, if
// given, runs on the new tab before the page loads.
async function openPage(browser, url, prepare) {
  const page = await browser.newPage();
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

module.exports = {launch, openPage};
