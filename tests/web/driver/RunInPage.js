// Runs a test program built for the browser in a page of headless Chromium, as CTest's
// emulator: node RunInPage.js PROGRAM.js [ARGUMENTS...]. The program's output becomes this
// script's, and its exit code this script's. The page asks for input through quorvaleInput,
// which is given as real mouse and key events through the DevTools protocol, and for what the
// screen shows through quorvaleShot.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {PNG} = require('pngjs');
const {launch, close} = require('../Browser');

const [program, ...programArguments] = process.argv.slice(2);
if (!program) {
  console.error('usage: node RunInPage.js PROGRAM.js [ARGUMENTS...]');
  process.exit(2);
}

// Below CTest's own limit of a test, so that a run that hangs is ended here, where it can say why.
const limitSeconds = Number(process.env.QUORVALE_PAGE_TIMEOUT || 240);

// The program's environment: the variables the tests read.
const environment = Object.fromEntries(Object.entries(process.env).filter(([name]) => name.startsWith('QUORVALE_')));

// The page's stylesheet and placement script, as the game's page carries them.
const pageCode = path.join(__dirname, '../../../platform/forms/web/page');
const style = fs.readFileSync(path.join(pageCode, 'Page.css'), 'utf8');
const placement = fs.readFileSync(path.join(pageCode, 'Placement.js'), 'utf8');

const wrapper = `<!doctype html>
<html><head><meta charset="utf-8"><title>test</title><style>${style}</style></head><body>
<script>${placement}</script>
<script>
// Each line goes once the one before it is out, and the exit after all of them.
var sent = Promise.resolve();
function send(name, a, b) { sent = sent.then(function() { return window[name](a, b); }); }
var Module = {
  arguments: ${JSON.stringify(programArguments)},
  preRun: [function() { Object.assign(Module.ENV, ${JSON.stringify(environment)}); }],
  print: function(text) { send('quorvaleOutput', 1, text); },
  printErr: function(text) { send('quorvaleOutput', 2, text); },
  onExit: function(code) { send('quorvaleExit', code); },
  onAbort: function(what) { send('quorvaleExit', 134, String(what)); },
};
</script>
<script src="${pathToFileURL(path.resolve(program)).href}"></script>
</body></html>`;

// The input last given, named when the program hangs.
let lastAction = 'none';

async function perform(page, action) {
  lastAction = JSON.stringify(action);
  if (action.type === 'key') {
    for (const modifier of action.held) await page.keyboard.down(modifier);
    await page.keyboard.down(action.key);
    // A key that goes down again while it is down is the keyboard's repeat.
    if (action.repeat) await page.keyboard.down(action.key);
    await page.keyboard.up(action.key);
    for (const modifier of [...action.held].reverse()) await page.keyboard.up(modifier);
    return;
  }
  const at = await page.evaluate((a) => window.quorvaleDriverPoint(a.id, a.x, a.y), action);
  if (action.type === 'move') await page.mouse.move(at.x, at.y);
  else await page.mouse.click(at.x, at.y, {button: action.button, count: action.count});
}

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvale-page-'));
  const page = path.join(folder, 'test.html');
  fs.writeFileSync(page, wrapper);
  const browser = await launch();
  let code = 1;
  try {
    const tab = await browser.newPage();
    const exited = new Promise((resolve) => {
      tab.exposeFunction('quorvaleExit', (exitCode, why) => {
        if (why) process.stderr.write(`aborted: ${why}\n`);
        resolve(exitCode);
      });
    });
    await tab.exposeFunction('quorvaleInput', async (actions) => {
      for (const action of actions) await perform(tab, action);
    });
    // The page's clip as the screen shows it, in device pixels, RGBA.
    await tab.exposeFunction('quorvaleShot', async (clip) => {
      const png = PNG.sync.read(Buffer.from(await tab.screenshot({clip, captureBeyondViewport: false})));
      return {width: png.width, height: png.height, rgba: png.data.toString('base64')};
    });
    await tab.exposeFunction('quorvaleOutput', (stream, text) => {
      (stream === 1 ? process.stdout : process.stderr).write(text + '\n');
    });
    // A script error stops the program for good: nothing is left to wait for.
    const failed = new Promise((resolve) => tab.on('pageerror', (error) => {
      process.stderr.write(`page error: ${error}\n`);
      resolve(1);
    }));
    await tab.goto(pathToFileURL(page).href);
    // A box that never closes would hold the program for good.
    const stuck = new Promise((resolve) => setTimeout(() => {
      process.stderr.write(`no exit within ${limitSeconds} s; the input last given: ${lastAction}\n`);
      resolve(1);
    }, limitSeconds * 1000).unref());
    code = await Promise.race([exited, failed, stuck]);
  } finally {
    await close(browser);
    fs.rmSync(folder, {recursive: true, force: true});
  }
  // Set rather than exited with, so that the output still in the pipe gets out first.
  process.exitCode = code;
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
