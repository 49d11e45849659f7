// Loads the real page from file:// in headless Chromium and plays whole games on it as a player
// does: the menus by mouse and by keyboard, the boards by mouse, the message boxes by key, with
// the frames and marks checked in screenshots after every move.
//   node --test tests/web/page/PlayGames.test.js   with QUORVALE_PAGE the built page's path and
//                                            QUORVALE_SHOTS a folder for the screenshots
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const {count, ClientWidth, ClientHeight} = require('./GamePage');
const {pagePath, PlaceShips, Won, Lost, levels, withGame, placeFleet, fireUntilTheEnd} = require('./Playing');

test('the page is one file of at most 200 KB that loads nothing beside it', () => withGame(async (game) => {
  const size = fs.statSync(pagePath).size;
  assert.ok(size <= 200 * 1024, `${size} bytes`);
  const page = fs.readFileSync(pagePath, 'utf8');
  assert.doesNotMatch(page, /<(script|link|img)[^>]+(src|href)=["'](?!data:)/);
  assert.doesNotMatch(page, /\.wasm["']/);
  const loaded = await game.page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
  assert.deepEqual(loaded.filter((name) => !name.startsWith('data:') && !name.startsWith('blob:')), []);
}));

test('whole games at every level, and the next game after each', () => withGame(async (game) => {
  for (const level of levels) {
    const name = `game-${level.grid}`;
    await game.choose('Игра', level.caption);
    assert.equal(await game.messageShown(), PlaceShips);
    let screen = await game.screen(`${name}-placement`);
    assert.ok(screen.gridDrawn(level.grid), 'both boards drawn under the message');
    assert.equal(count(screen.marks('left', level.grid), 'empty'), level.grid * level.grid);
    await game.press('Enter');
    await placeFleet(game, level.grid, name);
    const end = await fireUntilTheEnd(game, level.grid, name);
    await game.press('Enter');
    // The next game is already in placement.
    assert.equal(await game.messageShown(), PlaceShips);
    screen = await game.screen();
    assert.equal(count(screen.marks('left', level.grid), 'empty'), level.grid * level.grid, `after «${end}»`);
    await game.press('Enter');
  }
  const checked = await game.page.$$eval('.q-menu > .q-item.q-checked', (items) => items.map((i) => i.textContent));
  assert.deepEqual(checked, ['Сложно']);
  assert.deepEqual(game.page.problems, []);
}));

// F10 or Alt selects «Игра» without dropping it, as the desktops' menu bars do; Down or Enter
// drops it with «Легко» highlighted, and Esc takes it up again, «Игра» still selected.
const keyboardChoices = [
  {keys: ['F10', 'ArrowDown', 'Enter'], grid: 4, level: 'Легко'},
  {keys: ['Alt', 'ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowDown', 'Enter'], grid: 6, level: 'Нормально'},
  {keys: ['F10', 'Enter', 'ArrowUp', 'Escape', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'], grid: 8, level: 'Сложно'},
];

test('the keyboard works the menus: F10 or Alt, arrows, Esc and Enter choose a level', () => withGame(async (game) => {
  for (const choice of keyboardChoices) {
    for (const key of choice.keys) await game.press(key);
    assert.equal(await game.messageShown(), PlaceShips, choice.keys.join(' '));
    await game.press('Enter');
    assert.ok((await game.screen()).gridDrawn(choice.grid), `${choice.level} chosen`);
    const checked = await game.page.$$eval('.q-menu > .q-item.q-checked', (items) => items.map((i) => i.textContent));
    assert.deepEqual(checked, [choice.level]);
  }
}));

test('the internal menu is never shown, and the titles read as on the desktop', () => withGame(async (game) => {
  const titles = await game.page.$$eval('.q-menubar > .q-item', (items) =>
    items.filter((i) => i.getClientRects().length > 0).map((i) => i.querySelector('.q-caption').textContent));
  assert.deepEqual(titles, ['Игра', 'Справка']);
  assert.equal(await game.page.title(), 'Quorvale Морской Бой');
  const client = await game.page.$eval('.q-main > .q-client', (c) => {
    const box = c.getBoundingClientRect();
    return [box.width, box.height];
  });
  assert.deepEqual(client, [ClientWidth, ClientHeight]);
}));

test('a message box holds back the page beneath it until Enter closes it', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  const before = await game.screen();
  await game.clickCell('left', 4, 2, 2);
  await game.clickAt(await game.boxOf('.q-menubar > .q-item > .q-caption', 'Игра'));
  assert.equal(await game.page.$('.q-item.q-open'), null, 'no menu opens');
  assert.equal(await game.messageShown(), PlaceShips, 'still up');
  await game.shot('message-box');
  const after = await game.screen();
  assert.deepEqual(after.marks('left', 4), before.marks('left', 4));
  await game.press('Enter');
  assert.equal(await game.openBox(), null);
  await game.clickCell('left', 4, 2, 2);
  assert.equal((await game.screen()).mark('left', 4, 2, 2), 'ship');
}));

async function boxPlace(game) {
  return game.page.$eval('dialog[open]', (d) => [Math.round(d.getBoundingClientRect().left), Math.round(d.getBoundingClientRect().top)]);
}

test('the about box: Esc leaves it open, Enter closes it, and it reopens where it was left', () => withGame(async (game) => {
  await game.choose('Справка', 'Об игре');
  let box = await game.openBox();
  assert.equal(box.caption, 'Об игре \'Quorvale Морской Бой\'');
  assert.ok(box.texts.includes('Удачной охоты, адмирал!'));
  assert.equal(box.focused, 'OK');
  await game.shot('about-box');
  await game.press('Escape');
  await game.press('Escape');
  assert.notEqual(await game.openBox(), null, 'Esc leaves the about box open');
  const place = await boxPlace(game);
  const bar = await game.page.$eval('dialog[open] .q-title', (t) => {
    const r = t.getBoundingClientRect();
    return {x: r.left + 20, y: r.top + r.height / 2};
  });
  await game.page.mouse.move(bar.x, bar.y);
  await game.page.mouse.down();
  await game.page.mouse.move(bar.x - 30, bar.y + 40, {steps: 4});
  await game.page.mouse.up();
  await game.press('Enter');
  assert.equal(await game.openBox(), null);
  await game.choose('Справка', 'Об игре');
  const again = await boxPlace(game);
  assert.deepEqual(again, [place[0] - 30, place[1] + 40]);
  await game.clickAt(await game.boxOf('dialog[open] .q-closebox', '\u00d7'));
  assert.equal(await game.openBox(), null, 'the close box closes it');
  // A box the browser closes by itself is closed for the program too: the window takes input.
  await game.choose('Справка', 'Об игре');
  await game.page.$eval('dialog[open]', (dialog) => dialog.close());
  await game.choose('Игра', 'Легко');
  assert.equal(await game.messageShown(), PlaceShips);
  assert.deepEqual(game.page.problems, []);
}));

test('«Выход» ends the game, the page says so and starts it again', () => withGame(async (game) => {
  await game.choose('Игра', 'Выход');
  assert.equal(await game.page.$eval('.q-ended p', (p) => p.textContent), 'Игра окончена.');
  assert.equal(await game.page.$('.q-main:not(.q-hidden)'), null);
  await game.shot('ended');
  const again = await game.boxOf('.q-ended button', 'Начать снова');
  await Promise.all([game.page.waitForNavigation(), game.page.mouse.click(again.x, again.y)]);
  await game.page.waitForSelector('.q-main .q-menubar');
  await game.choose('Игра', 'Легко');
  assert.equal(await game.messageShown(), PlaceShips);
}));

test('on a screen of pixel ratio 2 the canvas holds twice the pixels and is shown sharp', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  await game.press('Enter');
  await game.clickCell('left', 4, 1, 1);
  const size = await game.page.$eval('.q-main canvas', (c) => [c.width, c.height, c.style.width, c.style.height]);
  assert.deepEqual(size, [2 * ClientWidth, 2 * ClientHeight, `${ClientWidth}px`, `${ClientHeight}px`]);
  const screen = await game.screen('ratio-2');
  assert.ok(screen.gridDrawn(4));
  assert.equal(screen.mark('left', 4, 1, 1), 'ship');
}, {deviceScaleFactor: 2}));
