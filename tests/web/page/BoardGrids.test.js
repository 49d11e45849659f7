// The boards as a screen reader and the keyboard meet them on the real page: whole games played
// through Chromium's accessibility tree alone (Accessibility.getFullAXTree), every cell found by
// its name, pressed through its DOM node and read back from its state; and the keyboard's cursor,
// its focus and its focus ring.
//   node --test tests/web/page/BoardGrids.test.js   with QUORVALE_PAGE the built page's path and
//                                             QUORVALE_SHOTS a folder for the screenshots
const test = require('node:test');
const assert = require('node:assert/strict');
const {PlaceShips, OpenFire, Won, Lost, levels, withGame} = require('./Playing');

const Columns = 'АБВГДЕЖЗ';
const Player = 'Ваша доска';
const Computer = 'Доска компьютера';

function cellName(column, row) {
  return `${Columns[column - 1]}${row}`;
}

// Both boards as the tree gives them: each cell by its name, with its state and node, checked
// to be the side × side cells in rows, named column by column; and what the status region says.
async function readBoards(game, side) {
  const tree = await game.accessibilityTree();
  const grids = tree.findRole('grid');
  assert.deepEqual(grids.map((grid) => grid.name), [Player, Computer]);
  const [player, computer] = grids.map((grid) => {
    const rows = grid.findRole('row');
    assert.equal(rows.length, side);
    const cells = new Map();
    rows.forEach((row, r) => {
      const labels = row.findRole('gridcell').map((cell) => cell.name);
      assert.deepEqual(labels.map((label) => label.split(', ')[0]),
                       [...Columns.slice(0, side)].map((letter) => `${letter}${r + 1}`));
      for (const cell of row.findRole('gridcell')) {
        const [name, state] = cell.name.split(', ');
        cells.set(name, {state, node: cell});
      }
    });
    return cells;
  });
  const status = tree.findRole('status');
  assert.equal(status.length, 1);
  return {tree, playerGrid: grids[0], status: status[0], player, computer, said: status[0].text()};
}

// What the placement says of the ships still to place.
function shipsLeft(left) {
  if (left === 0) return 'Все корабли расставлены.';
  if (left === 1) return 'Остался 1 корабль.';
  return `Осталось ${left} ${left <= 4 ? 'корабля' : 'кораблей'}.`;
}

function count(cells, state) {
  return [...cells.values()].filter((cell) => cell.state === state).length;
}

// Nothing the tree holds names a ship but the player's own board and what the status region
// says of it: the computer's board and the window around it name none.
function assertFleetHidden(boards) {
  const own = new Set([boards.playerGrid, ...boards.playerGrid.findAll(() => true), boards.status, ...boards.status.findAll(() => true)]);
  const naming = boards.tree.findAll((node) => !own.has(node) && /корабл/i.test(node.name + node.description));
  assert.deepEqual(naming.map((node) => [node.role, node.name]), [], 'the computer\'s fleet stays hidden');
}

// The message box up, read from the tree as its OK button, which holds the focus, describes it:
// the words of the move that opened it, if any, then its message. Closed by the button's node.
async function answerMessage(game, expected, move = '') {
  const tree = await game.accessibilityTree();
  const [dialog] = tree.findRole('dialog');
  assert.ok(dialog, `no message where «${expected}» was due`);
  const [ok] = dialog.findAll((node) => node.role === 'button' && node.name === 'OK');
  if (expected) assert.equal(ok.description, move ? `${move} ${expected}` : expected);
  await game.clickNode(ok);
  return ok.description;
}

async function chooseLevel(game, caption) {
  await game.press('F10');
  await game.press('Enter');
  const [item] = (await game.accessibilityTree()).findAll((node) => node.role === 'menuitemcheckbox' && node.name === caption);
  await game.clickNode(item);
}

async function messageUp(game) {
  return (await game.accessibilityTree()).findRole('dialog').length > 0;
}

// Places the fleet along the second row by the cells' nodes, each ship read back as it is put.
async function placeFleet(game, side) {
  for (let column = 1; column <= side; column++) {
    const name = cellName(column, 2);
    const boards = await readBoards(game, side);
    assert.equal(boards.player.get(name).state, 'пусто');
    await game.clickNode(boards.player.get(name).node);
    if (column === side) break;
    const after = await readBoards(game, side);
    assert.equal(after.player.get(name).state, 'корабль');
    assert.equal(count(after.player, 'корабль'), column);
    assert.equal(after.said, `${name}, корабль. ${shipsLeft(side - column)}`);
  }
  await answerMessage(game, OpenFire, `${cellName(side, 2)}, корабль. ${shipsLeft(0)}`);
  const boards = await readBoards(game, side);
  assert.equal(count(boards.player, 'корабль'), side);
  assert.equal(boards.said, '', 'the last ship, said by the box, is not said again');
  assert.equal(count(boards.computer, 'пусто'), side * side);
  assertFleetHidden(boards);
}

// Fires at the computer's cells in order until the game ends, by their nodes. Each cell reads
// «пусто» until it is fired at, then a hit or a miss, which the status region says with the
// computer's reply, found on the player's board, or its lost turn. Every ship hit had read «пусто» before. The
// shot that ends the game is told by the message, before its own words, as the boards are out of
// reach under it.
async function fireUntilTheEnd(game, side) {
  let hits = 0;
  let replies = 0;
  for (let shot = 0; shot < side * side; shot++) {
    const name = cellName((shot % side) + 1, Math.floor(shot / side) + 1);
    const before = await readBoards(game, side);
    assert.equal(before.computer.get(name).state, 'пусто', `${name} before it is fired at`);
    await game.clickNode(before.computer.get(name).node);
    if (await messageUp(game)) {
      const said = await answerMessage(game);
      const end = [Won, Lost].find((message) => said.endsWith(` ${message}`));
      assert.ok(said.startsWith(`${name}, `), `«${said}» tells the last shot first`);
      if (end === Won) assert.equal(hits + 1, side, 'the last ship hit wins');
      else assert.equal(count(before.player, 'попадание') + 1, side, 'the computer\'s reply hit the last ship');
      return end;
    }
    const after = await readBoards(game, side);
    const state = after.computer.get(name).state;
    assert.ok(state === 'попадание' || state === 'промах', `${name} reads «${state}» once fired at`);
    if (state === 'попадание') hits++;
    assert.equal(count(after.computer, 'попадание'), hits);
    assert.equal(count(after.computer, 'промах'), shot + 1 - hits);
    assertFleetHidden(after);
    const marked = count(after.player, 'попадание') + count(after.player, 'промах');
    assert.ok(marked === replies || marked === replies + 1, `at most one reply per shot: ${replies} then ${marked}`);
    const reply = after.said.match(/^(\S+), (\S+)\. (?:Компьютер, (\S+), (\S+)|Компьютер пропускает ход)\.$/);
    assert.ok(reply, `«${after.said}»`);
    assert.deepEqual([reply[1], reply[2]], [name, state]);
    assert.equal(reply[3] !== undefined, marked > replies, `«${after.said}» tells the reply`);
    if (reply[3]) assert.equal(after.player.get(reply[3]).state, reply[4]);
    replies = marked;
  }
  assert.fail('no game outlasts every cell of the board');
}

test('whole games at every level through the accessibility tree alone', () => withGame(async (game) => {
  for (const level of levels) {
    await chooseLevel(game, level.caption);
    await answerMessage(game, PlaceShips);
    const boards = await readBoards(game, level.grid);
    assert.equal(count(boards.player, 'пусто') + count(boards.computer, 'пусто'), 2 * level.grid * level.grid);
    await placeFleet(game, level.grid);
    const end = await fireUntilTheEnd(game, level.grid);
    assert.ok(end === Won || end === Lost);
    await answerMessage(game, PlaceShips);
    const next = await readBoards(game, level.grid);
    assert.equal(count(next.player, 'пусто'), level.grid * level.grid, `the next game after «${end}»`);
    assert.equal(next.said, '', 'the last game\'s last shot is said in the next game');
  }
  assert.deepEqual(game.page.problems, []);
}));

// The cell that holds the focus, its grid's name and its label, as the tree says.
async function focusedCell(game) {
  const tree = await game.accessibilityTree();
  const grids = tree.findRole('grid').filter((grid) => grid.findAll((node) => node.focused).length > 0);
  assert.equal(grids.length, 1, 'the focus is on one board');
  const cells = grids[0].findAll((node) => node.focused);
  assert.deepEqual(cells.map((cell) => cell.role), ['gridcell']);
  return [grids[0].name, cells[0].name];
}

// The focus ring the page draws around the focused cell, if any.
async function focusRing(game) {
  return game.page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
}

// Chromium's own click for a screen reader: the focus to the element, then the mouse's events
// at its centre, the press among them, and a click.
const ScreenReadersClick = `function() {
  this.focus();
  const box = this.getBoundingClientRect();
  const at = {clientX: box.left + box.width / 2, clientY: box.top + box.height / 2, bubbles: true, cancelable: true};
  this.dispatchEvent(new PointerEvent('pointerdown', {...at, pointerType: 'mouse', buttons: 1}));
  this.dispatchEvent(new MouseEvent('mousedown', {...at, buttons: 1, detail: 1}));
  this.dispatchEvent(new PointerEvent('pointerup', {...at, pointerType: 'mouse'}));
  this.dispatchEvent(new MouseEvent('mouseup', {...at, detail: 1}));
  this.dispatchEvent(new MouseEvent('click', {...at, detail: 1}));
}`;

test('a screen reader\'s click that sends the mouse\'s press presses its cell once and leaves the focus there', () => withGame(async (game) => {
  await chooseLevel(game, 'Легко');
  await answerMessage(game, PlaceShips);
  const before = await readBoards(game, 4);
  await game.runOnNode(before.player.get('В3').node, ScreenReadersClick);
  const after = await readBoards(game, 4);
  assert.equal(after.player.get('В3').state, 'корабль');
  assert.equal(count(after.player, 'корабль'), 1, 'one ship for one click');
  assert.equal(after.said, 'В3, корабль. Осталось 3 корабля.');
  assert.deepEqual(await focusedCell(game), [Player, 'В3, корабль'], 'the reader stays on the cell it pressed');
}));

test('the keyboard moves the focus with the cursor, presses the cells and shows its ring until the mouse presses', () => withGame(async (game) => {
  for (const key of ['F10', 'Enter', 'Enter']) await game.press(key);
  // The box that «Легко» brings up, closed by a click.
  await game.clickAt(await game.boxOf('dialog[open] .q-client button', 'OK'));
  assert.deepEqual(await focusedCell(game), [Player, 'А1, пусто'], 'the boards take the focus once shown');
  assert.equal(await focusRing(game), 'none', 'no ring before a key is used on the boards');
  await game.press('ArrowRight');
  await game.press('ArrowDown');
  assert.deepEqual(await focusedCell(game), [Player, 'Б2, пусто']);
  assert.equal(await focusRing(game), 'solid');
  await game.screen('focus-ring');
  await game.press('Space');
  assert.deepEqual(await focusedCell(game), [Player, 'Б2, корабль']);
  assert.equal((await readBoards(game, 4)).said, 'Б2, корабль. Осталось 3 корабля.');

  await game.clickCell('left', 4, 4, 4);
  assert.equal(await focusRing(game), 'none', 'the mouse press takes the ring away');
  assert.equal((await readBoards(game, 4)).player.get('Г4').state, 'корабль');
  await game.press('End');
  assert.deepEqual(await focusedCell(game), [Player, 'Г2, пусто'], 'the keys go on from the cursor');
  assert.equal(await focusRing(game), 'solid');
  await game.press('Tab');
  assert.deepEqual(await focusedCell(game), [Computer, 'Г2, пусто']);
  await game.page.keyboard.down('Shift');
  await game.press('Tab');
  await game.page.keyboard.up('Shift');
  await game.press('Home');
  assert.deepEqual(await focusedCell(game), [Player, 'А2, пусто']);

  // Out of the menus again, the focus comes back to the cursor.
  await game.press('F10');
  await game.press('Escape');
  await game.press('Escape');
  assert.deepEqual(await focusedCell(game), [Player, 'А2, пусто']);
  assert.deepEqual(game.page.problems, []);
}));

// A screen reader moves the focus itself, from cell to cell: the press lands on the cell it put
// the focus on, not on another the program's cursor was left on, and says why where it does
// nothing.
test('the focus put on a cell takes the cursor there, so that Space and Enter press the cell that was heard', () => withGame(async (game) => {
  await chooseLevel(game, 'Легко');
  await answerMessage(game, PlaceShips);
  const placed = ['В3', 'А1', 'Г4'];
  for (const [index, name] of placed.entries()) {
    const before = await readBoards(game, 4);
    await game.focusNode(before.player.get(name).node);
    assert.deepEqual(await focusedCell(game), [Player, `${name}, пусто`]);
    await game.press(index % 2 ? 'Enter' : 'Space');
    const after = await readBoards(game, 4);
    assert.equal(after.player.get(name).state, 'корабль', `the press after the focus put on ${name}`);
    assert.equal(count(after.player, 'корабль'), index + 1);
    assert.equal(after.said, `${name}, корабль. ${shipsLeft(3 - index)}`);
  }
  const boards = await readBoards(game, 4);
  await game.focusNode(boards.computer.get('Б2').node);
  await game.press('Space');
  const after = await readBoards(game, 4);
  assert.equal(after.said, 'Сначала расставьте корабли.');
  assert.equal(count(after.player, 'корабль'), 3);
  assert.deepEqual(await focusedCell(game), [Computer, 'Б2, пусто']);
  assert.deepEqual(game.page.problems, []);
}));

// The same level chosen again keeps the grids, whose cells are then behind the new game's first
// message: neither a click on one nor the focus put on one reaches the boards.
test('while a box is up, no click on a cell and no focus put on one reaches the boards behind it', () => withGame(async (game) => {
  await chooseLevel(game, 'Легко');
  await answerMessage(game, PlaceShips);
  const boards = await readBoards(game, 4);
  await chooseLevel(game, 'Легко');
  assert.ok(await messageUp(game));
  await game.clickNode(boards.player.get('Б2').node);
  await game.clickNode(boards.computer.get('В3').node);
  await game.runOnNode(boards.player.get('Г4').node, 'function() { this.focus(); }');
  await answerMessage(game, PlaceShips);
  const after = await readBoards(game, 4);
  assert.equal(count(after.player, 'пусто'), 16, 'a click behind the box placed a ship');
  assert.equal(count(after.computer, 'пусто'), 16, 'a click behind the box fired');
  assert.deepEqual(await focusedCell(game), [Player, 'А1, пусто']);
  assert.deepEqual(game.page.problems, []);
}));
