// The real page as a window on a desktop, in headless Chromium: centred with its caption, icon
// and close box at any size of the viewport, its boards scaled down to fit a phone and played
// there by taps, and kept in place by the mouse's back and forward buttons, the keys and the
// history.
//   node --test tests/web/page/PageWindow.test.js   with QUORVALE_PAGE the built page's path and
//                                             QUORVALE_SHOTS a folder for the screenshots
const test = require('node:test');
const assert = require('node:assert/strict');
const {count, ClientWidth, ClientHeight} = require('./GamePage');
const {url, PlaceShips, Won, Lost, withGame, placeFleet, fireUntilTheEnd} = require('./Playing');

// Where the window and its parts lie on the page, in CSS pixels, and the viewport's size.
async function layout(game) {
  return game.page.evaluate(async () => {
    // After the page has handled a change of the viewport.
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const box = (element) => element.getBoundingClientRect().toJSON();
    const frame = document.querySelector('.q-main');
    return {
      viewport: {width: document.documentElement.clientWidth, height: document.documentElement.clientHeight},
      frame: box(frame),
      client: box(frame.querySelector(':scope > .q-client')),
      canvas: frame.querySelector('canvas') ? {width: frame.querySelector('canvas').width, shown: box(frame.querySelector('canvas')).width} : null,
      zoom: visualViewport.scale,
      scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
    };
  });
}

// Opens the game after another page, for the history to go back to, and places a ship at А1 on
// the easy board.
async function shipPlacedAfterAnotherPage(game) {
  await game.page.goto('data:text/html,<p>before</p>');
  await game.page.goto(url);
  await game.page.waitForSelector('.q-main .q-menubar');
  await game.choose('Игра', 'Легко');
  await game.press('Enter');
  await game.clickCell('left', 4, 1, 1);
}

function assertCentred(place, what) {
  const {viewport, frame} = place;
  assert.ok(Math.abs(frame.left + frame.width / 2 - viewport.width / 2) <= 1, `${what}: centred across`);
  assert.ok(Math.abs(frame.top + frame.height / 2 - viewport.height / 2) <= 1, `${what}: centred down`);
  assert.ok(frame.left >= 0 && frame.top >= 0 && frame.right <= viewport.width && frame.bottom <= viewport.height,
            `${what}: all of it on the page`);
}

test('the window sits in the middle of the desktop with its caption, icon and close box', () => withGame(async (game) => {
  const place = await layout(game);
  assertCentred(place, '1280 × 800');
  assert.deepEqual([place.client.width, place.client.height], [ClientWidth, ClientHeight]);
  const caption = await game.page.$eval('.q-main > .q-titlebar', (bar) => ({
    title: bar.querySelector('.q-title').textContent,
    icon: bar.querySelector('img.q-icon') ? bar.querySelector('img.q-icon').naturalWidth : 0,
    buttons: [...bar.querySelectorAll('button')].map((b) => b.textContent),
    below: bar.getBoundingClientRect().bottom,
  }));
  assert.equal(caption.title, 'Quorvale Морской Бой');
  assert.ok(caption.icon > 0, 'the icon is shown');
  assert.deepEqual(caption.buttons, ['\u00d7'], 'a close box, and no minimise or maximise button');
  const bar = await game.page.$eval('.q-main > .q-menubar', (b) => b.getBoundingClientRect().toJSON());
  assert.ok(caption.below <= bar.top && bar.bottom <= place.client.top, 'the caption, the menu bar, then the client area');
  await game.shot('window-1280');
  // The desktop is not the window's face.
  const [desktop, face] = await game.page.evaluate(() =>
    [getComputedStyle(document.body).backgroundColor, getComputedStyle(document.querySelector('.q-main > .q-client')).backgroundColor]);
  assert.notEqual(desktop, face);
}, {width: 1280, height: 800}));

test('a larger or smaller viewport keeps the window centred and the boards as they were in it', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  await game.press('Enter');
  await game.clickCell('left', 4, 1, 1);
  const before = await layout(game);
  for (const [width, height] of [[700, 420], [1600, 1000], [1024, 768]]) {
    await game.page.setViewport({width, height});
    const place = await layout(game);
    assertCentred(place, `${width} × ${height}`);
    assert.deepEqual([place.client.left - place.frame.left, place.client.top - place.frame.top],
                     [before.client.left - before.frame.left, before.client.top - before.frame.top]);
    assert.deepEqual(place.canvas, before.canvas, 'the surface is neither scaled nor redrawn');
    const screen = await game.screen();
    assert.ok(screen.gridDrawn(4));
    assert.equal(screen.mark('left', 4, 1, 1), 'ship');
    assert.equal(count(screen.marks('left', 4), 'ship'), 1);
  }
}));

test('the close box on the caption ends the game as «Выход» does, on a page of the same look', () => withGame(async (game) => {
  await game.clickAt(await game.boxOf('.q-main > .q-titlebar .q-closebox', '\u00d7'));
  assert.equal(await game.page.$('.q-main:not(.q-hidden)'), null);
  const ended = await game.page.$eval('.q-ended', (frame) => {
    const box = frame.getBoundingClientRect();
    return {
      title: frame.querySelector('.q-title').textContent,
      text: frame.querySelector('p').textContent,
      centre: [box.left + box.width / 2, box.top + box.height / 2],
      window: frame.classList.contains('q-window'),
    };
  });
  assert.deepEqual([ended.title, ended.text, ended.window], ['Quorvale Морской Бой', 'Игра окончена.', true]);
  assert.ok(Math.abs(ended.centre[0] - 512) <= 1 && Math.abs(ended.centre[1] - 384) <= 1, `${ended.centre}`);
  await game.shot('ended-window');
}));

test('the back and forward buttons of a mouse neither press the board nor take the game away', () => withGame(async (game) => {
  await shipPlacedAfterAnotherPage(game);
  const history = await game.page.evaluate(() => [history.length, location.href]);
  for (const button of ['back', 'forward']) {
    await game.clickCell('left', 4, 2, 2, button);
    await game.clickAt({x: 5, y: 5}, button);
  }
  assert.deepEqual(await game.page.evaluate(() => [history.length, location.href]), history);
  assert.equal(await game.openBox(), null);
  let screen = await game.screen();
  assert.deepEqual([screen.mark('left', 4, 1, 1), screen.mark('left', 4, 2, 2)], ['ship', 'empty']);
  // The game goes on where it was.
  await game.clickCell('left', 4, 2, 2);
  screen = await game.screen();
  assert.equal(count(screen.marks('left', 4), 'ship'), 2);
  assert.deepEqual(game.page.problems, []);
}));

test('Alt+Left, Alt+Right and going back in the history, as a phone\'s back gesture does, keep the page and the game on it', () => withGame(async (game) => {
  await shipPlacedAfterAnotherPage(game);
  // Marks this document: a page loaded again would not carry it.
  await game.page.evaluate(() => {
    window.quorvaleSameDocument = true;
    window.quorvaleKeysKept = [];
    window.addEventListener('keydown', (e) => { if (e.altKey && e.key !== 'Alt') quorvaleKeysKept.push(e.defaultPrevented); });
  });
  for (const key of ['ArrowLeft', 'ArrowRight']) {
    await game.page.keyboard.down('Alt');
    await game.press(key);
    await game.page.keyboard.up('Alt');
  }
  assert.deepEqual(await game.page.evaluate(() => quorvaleKeysKept), [true, true], 'the browser is not let go back or forward');
  assert.equal(await game.openBox(), null, 'Alt released after a key drops no menu');
  for (let back = 0; back < 2; back++) {
    await game.page.evaluate(() => new Promise((done) => {
      window.addEventListener('popstate', done, {once: true});
      history.back();
    }));
  }
  assert.deepEqual(await game.page.evaluate(() => [location.href, window.quorvaleSameDocument]), [url, true]);
  await game.clickCell('left', 4, 2, 2);
  const screen = await game.screen();
  assert.deepEqual([screen.mark('left', 4, 1, 1), screen.mark('left', 4, 2, 2)], ['ship', 'ship'], 'the game goes on where it was');
  assert.deepEqual(game.page.problems, []);
}));

test('on a phone the boards are scaled down to fit, drawn sharp, and a whole game is played by taps', () => withGame(async (game) => {
  let place = await layout(game);
  assertCentred(place, '390 × 844');
  assert.ok(place.frame.width < ClientWidth, 'scaled down');
  assert.equal(place.zoom, 1, 'the page is not zoomed out');
  assert.equal(place.scrolls, false);
  const window = await game.page.$eval('.q-main', (frame) =>
    ({touch: getComputedStyle(frame).touchAction, select: getComputedStyle(frame).userSelect}));
  assert.deepEqual(window, {touch: 'none', select: 'none'});
  await game.choose('Игра', 'Легко');
  assert.equal(await game.messageShown(), PlaceShips);
  await game.answer();
  await placeFleet(game, 4, 'phone');
  place = await layout(game);
  // The surface's pixels are the screen's: as many device pixels as it is shown on.
  assert.ok(Math.abs(place.canvas.width - 3 * place.canvas.shown) < 0.5, `${place.canvas.width} on ${place.canvas.shown} × 3`);
  const end = await fireUntilTheEnd(game, 4, 'phone');
  assert.ok(end === Won || end === Lost);
  await game.shot('phone-game-over');
  await game.answer();
  assert.equal(await game.messageShown(), PlaceShips, 'the next game begins');
  // No long-press menu on the boards.
  const menuKept = await game.page.$eval('.q-main canvas', (canvas) =>
    !canvas.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true})));
  assert.ok(menuKept);
  place = await layout(game);
  assert.deepEqual([place.zoom, place.scrolls], [1, false], 'taps neither zoomed nor scrolled the page');
  assert.deepEqual(game.page.problems, []);
}, {width: 390, height: 844, deviceScaleFactor: 3, touch: true}));
