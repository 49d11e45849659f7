// Whole games on the real page, played as a player plays them, shared by the page's tests: the
// page's place, the game's messages, the fleet placed along the top rows and shots fired cell
// by cell with every mark checked in screenshots. Message boxes are answered by Enter, or by a
// tap on their button when the page is worked by touch.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {GamePage, count} = require('./GamePage');

const pagePath = process.env.QUORVALE_PAGE || path.join(__dirname, '../../../build-web/quorvale-seabattle.html');
const url = pathToFileURL(pagePath).href;
const shots = process.env.QUORVALE_SHOTS;
if (shots) fs.mkdirSync(shots, {recursive: true});

const PlaceShips = 'Расставьте Ваши корабли на левой доске.';
const OpenFire = 'Расстреливайте вражеские корабли на правой доске.';
const Won = 'Поздравляем! Вы выиграли!';
const Lost = 'К сожалению Вы проиграли!';

const levels = [
  {caption: 'Легко', grid: 4},
  {caption: 'Нормально', grid: 6},
  {caption: 'Сложно', grid: 8},
];

// Runs the body on a fresh page, closing its browser however the body ends.
async function withGame(body, options = {}) {
  const game = await GamePage.open(url, {shots, ...options});
  try {
    await body(game);
  } finally {
    await game.close();
  }
}

// Places the fleet along the top rows of the left board, checking each ship as it appears.
async function placeFleet(game, grid, name) {
  assert.equal(await game.cursor(), 'pointer');
  for (let ship = 0; ship < grid; ship++) {
    const column = (ship % grid) + 1;
    const row = Math.floor(ship / grid) + 1;
    await game.clickCell('left', grid, column, row);
    if (ship < grid - 1) {
      const screen = await game.screen();
      assert.equal(screen.mark('left', grid, column, row), 'ship', `ship ${ship + 1} at ${column},${row}`);
      assert.equal(count(screen.marks('left', grid), 'ship'), ship + 1);
    }
  }
  assert.equal(await game.messageShown(), OpenFire);
  const screen = await game.screen(`${name}-fleet-placed`);
  assert.equal(count(screen.marks('left', grid), 'ship'), grid);
  assert.equal(count(screen.marks('right', grid), 'empty'), grid * grid, 'the computer\'s fleet stays hidden');
  await game.answer();
  assert.equal(await game.openBox(), null);
  assert.equal(await game.cursor(), 'crosshair');
}

// Fires at the right board cell by cell until the game ends; after each shot the cell shows a
// hit or a miss, and the computer's reply shows on the left board: one new mark, or none when
// all its draws fell on cells it had fired at. Returns the final message.
async function fireUntilTheEnd(game, grid, name) {
  let replies = 0;
  for (let shot = 0; shot < grid * grid; shot++) {
    const column = (shot % grid) + 1;
    const row = Math.floor(shot / grid) + 1;
    await game.clickCell('right', grid, column, row);
    const message = await game.messageShown();
    const screen = await game.screen(message ? `${name}-end` : undefined);
    const right = screen.marks('right', grid);
    const left = screen.marks('left', grid);
    assert.notEqual(screen.mark('right', grid, column, row), 'empty', `shot at ${column},${row} left no mark`);
    assert.equal(count(right, 'hit') + count(right, 'miss'), shot + 1);
    if (message === Won) {
      assert.equal(count(right, 'hit'), grid);
      return message;
    }
    const marked = count(left, 'hit') + count(left, 'miss');
    assert.ok(marked === replies || marked === replies + 1, `at most one reply per shot: ${replies} then ${marked}`);
    replies = marked;
    assert.equal(count(left, 'hit') + count(left, 'ship'), grid, 'the fleet stays where it was put');
    if (message === Lost) {
      assert.equal(count(left, 'hit'), grid);
      return message;
    }
    assert.equal(message, null);
    if (shot === 2) await game.screen(`${name}-in-progress`);
  }
  assert.fail('no game outlasts every cell of the board');
}

module.exports = {pagePath, url, shots, PlaceShips, OpenFire, Won, Lost, levels, withGame, placeFleet, fireUntilTheEnd};
