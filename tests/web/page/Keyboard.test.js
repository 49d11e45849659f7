// The page by the keyboard alone, as a new user meets it in headless Chromium: a stop of the tab
// order into the menu bar, Tab kept inside an open box, the cursor's ring shown at once when a
// key has closed a box, and every highlight and focus ring standing out 3:1 from what it lies on,
// in the light and dark schemes and in forced colours, read from screenshots.
//   node --test tests/web/page/Keyboard.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const {PlaceShips, withGame} = require('./Playing');
const {shot, indicator} = require('./Contrast');
const {Margin, BoardSize} = require('./GamePage');

// What holds the focus: its role and name, and whether it is in an open box; null for nothing.
async function focused(game) {
  return game.page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body) return null;
    const caption = element.querySelector(':scope > .q-caption');
    return {role: element.getAttribute('role') || element.tagName.toLowerCase(),
            name: element.getAttribute('aria-label') || (caption ? caption.textContent : element.textContent),
            inBox: !!element.closest('dialog[open]')};
  });
}

// The titles of the menu bar in the page's tab order.
async function barStops(game) {
  return game.page.$$eval('.q-main .q-menubar > .q-item', (titles) =>
    titles.filter((t) => t.tabIndex === 0).map((t) => t.querySelector('.q-caption').textContent));
}

async function shiftTab(game) {
  await game.page.keyboard.down('Shift');
  await game.press('Tab');
  await game.page.keyboard.up('Shift');
}

// A page point of the surface between the two boards.
async function offTheBoards(game) {
  const origin = await game.clientOrigin();
  return {x: origin.x + origin.scale * (Margin + BoardSize + Margin / 2), y: origin.y + origin.scale * 100};
}

async function ringShown(game) {
  return game.page.evaluate(() => document.activeElement.classList.contains('q-cell') &&
    getComputedStyle(document.activeElement).outlineStyle !== 'none');
}

test('Tab from the page reaches the menu bar, one stop that the title last on holds, and stays inside an open box', () => withGame(async (game) => {
  assert.equal(await focused(game), null, 'nothing holds the focus at load');
  await game.press('Tab');
  assert.deepEqual(await focused(game), {role: 'menuitem', name: 'Игра', inBox: false});
  assert.deepEqual(await barStops(game), ['Игра']);
  assert.equal(await game.page.$eval('.q-main .q-menubar > .q-item', (t) => t.getAttribute('aria-keyshortcuts')), 'F10',
               'the first title says that F10 goes to it');
  await game.press('ArrowRight');
  assert.deepEqual(await focused(game), {role: 'menuitem', name: 'Справка', inBox: false});
  assert.deepEqual(await barStops(game), ['Справка']);
  await shiftTab(game);
  assert.equal(await focused(game), null, 'the bar is the page\'s only stop before a game');
  await game.press('Tab');
  assert.deepEqual(await focused(game), {role: 'menuitem', name: 'Справка', inBox: false});

  await game.press('Enter');
  assert.deepEqual(await focused(game), {role: 'menuitem', name: 'Об игре', inBox: false});
  await game.press('Enter');
  const ways = [];
  for (let i = 0; i < 3; i++) {
    await game.press('Tab');
    ways.push(await focused(game));
  }
  await shiftTab(game);
  ways.push(await focused(game));
  assert.deepEqual(ways.map((f) => f && f.inBox), [true, true, true, true], 'the focus stays in the about box');
  assert.deepEqual(ways.map((f) => f.name), ['Закрыть', 'OK', 'Закрыть', 'OK']);
  await game.press('Enter');
  assert.equal(await game.openBox(), null);

  for (const key of ['F10', 'Enter', 'Enter']) await game.press(key);
  assert.equal(await game.messageShown(), PlaceShips);
  for (let i = 0; i < 2; i++) {
    await game.press('Tab');
    assert.ok((await focused(game)).inBox, 'the focus stays in the message box');
  }
  await game.press('Enter');
  assert.equal(await game.openBox(), null);
  assert.deepEqual(game.page.problems, []);
}));

test('a box closed by a key gives the boards the focus with the cursor\'s ring at once; one closed by a click does not', () => withGame(async (game) => {
  const closings = [
    {name: 'a click on OK', close: async () => game.clickAt(await game.boxOf('dialog[open] .q-client button', 'OK')), ring: false},
    {name: 'Enter', close: () => game.press('Enter'), ring: true},
    {name: 'Esc', close: () => game.press('Escape'), ring: true},
    {name: 'Space', close: () => game.press(' '), ring: true},
  ];
  for (const closing of closings) {
    await game.choose('Игра', 'Легко');
    assert.equal(await game.messageShown(), PlaceShips);
    await closing.close();
    assert.equal(await game.openBox(), null, closing.name);
    assert.equal(await ringShown(game), closing.ring, `closed by ${closing.name}`);
    // A press of the mouse off the boards takes the ring away again.
    await game.clickAt(await offTheBoards(game));
    assert.equal(await ringShown(game), false);
  }
  assert.deepEqual(game.page.problems, []);
}));

// The page's box of an element, widened by the room a ring drawn around it takes.
async function around(game, selector, room = 0) {
  const rect = await game.rectOf(selector);
  return {left: rect.left - room, top: rect.top - room, right: rect.right + room, bottom: rect.bottom + room};
}

for (const scheme of ['light', 'dark', 'forced colours']) {
  test(`every highlight and focus ring stands out 3:1 from what it lies on: ${scheme}`, () => withGame(async (game) => {
    // Forced colours as the desktop's setting would give them; emulated by the session while it
    // is open.
    if (scheme === 'forced colours') {
      const session = await game.page.createCDPSession();
      await session.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
    }
    const measured = [];
    const measure = (what, before, after, rect) => {
      const found = indicator(before, after, rect);
      assert.ok(found, `${what}: nothing drawn`);
      measured.push({what, ...found});
    };

    let before = await shot(game.page);
    await game.press('F10');
    measure('the menu bar\'s selected title', before, await shot(game.page), await around(game, '.q-main .q-menubar > .q-item'));
    await game.press('ArrowDown');
    const first = await shot(game.page);
    const item = await around(game, '.q-menu > .q-item');
    await game.press('ArrowDown');
    measure('the menu\'s highlighted item', await shot(game.page), first, item);

    await game.press('Enter');
    const okFocused = await shot(game.page);
    const ok = await around(game, 'dialog[open] .q-client button', 6);
    const closeBox = await around(game, 'dialog[open] .q-closebox');
    await game.press('Tab');
    const closeBoxFocused = await shot(game.page);
    measure('the ring of the focused OK button', closeBoxFocused, okFocused, ok);
    measure('the ring of the focused close box', okFocused, closeBoxFocused, closeBox);

    await shiftTab(game);
    await game.press('Enter');
    assert.ok(await ringShown(game));
    const ring = await shot(game.page);
    await game.clickAt(await offTheBoards(game));
    before = await shot(game.page);
    const cell = await game.cellPoint('left', 6, 1, 1);
    measure('the cursor\'s ring on the boards', before, ring, {left: cell.x - 20, top: cell.y - 20, right: cell.x + 20, bottom: cell.y + 20});

    for (const m of measured) assert.ok(m.ratio >= 3, `${m.what}: ${m.colour} over ${m.beneath}, ${m.ratio.toFixed(2)}:1`);
    assert.deepEqual(game.page.problems, []);
  }, {colorScheme: scheme === 'dark' ? 'dark' : 'light'}));
}
