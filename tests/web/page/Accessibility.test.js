// What a screen reader hears of the real page: Chromium's accessibility tree, read through the
// DevTools protocol (Accessibility.getFullAXTree) while the page is played with real events.
//   node --test tests/web/page/Accessibility.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const {PlaceShips, OpenFire, Won, Lost, withGame} = require('./Playing');

const Title = 'Quorvale Морской Бой';
const BoardsName = 'Слева Ваша доска, справа доска компьютера';
const Ends = [Won, Lost];
const Levels = ['Легко', 'Нормально', 'Сложно'];
// The hidden menu and its commands, which the player never reaches.
const Internal = ['Временный', 'Нарисовать доски', 'расставить корабли', 'выстрел компа',
                  'Ручная расстановка кораблей игрока', 'Очистка досок', 'Новая игра'];

function summary(node) {
  return {role: node.role, name: node.name, ...(node.checked !== undefined && {checked: node.checked})};
}

// The menu «Игра» as the tree gives it while it is down, its levels' checked states as given.
async function gameMenu(game) {
  await game.clickAt(await game.boxOf('.q-menubar > .q-item > .q-caption', 'Игра'));
  const tree = await game.accessibilityTree();
  await game.press('Escape');
  const menus = tree.findRole('menu');
  assert.equal(menus.length, 1, 'one menu is down');
  return menus[0].children.map(summary);
}

function levelItems(checked) {
  return Levels.map((name) => ({role: 'menuitemcheckbox', name, checked: String(name === checked)}));
}

// The one box open, which alone the tree holds while it is up: the window beneath is inert.
async function openDialog(game) {
  const tree = await game.accessibilityTree();
  const dialogs = tree.findAll((node) => node.role === 'dialog' || node.role === 'alertdialog');
  assert.equal(dialogs.length, 1);
  assert.deepEqual(tree.findRole('menubar'), [], 'the menu bar is out of reach under the box');
  return dialogs[0];
}

async function expectMessage(game, text) {
  const dialog = await openDialog(game);
  assert.deepEqual([dialog.role, dialog.name, dialog.description], ['alertdialog', Title, text]);
  await game.press('Enter');
}

test('the menu bar, its menus and items carry their roles, and the hidden menu is not there', () => withGame(async (game) => {
  const tree = await game.accessibilityTree();
  const bars = tree.findRole('menubar');
  assert.equal(bars.length, 1);
  assert.deepEqual(bars[0].children.map((item) => [item.role, item.name, item.expanded]),
                   [['menuitem', 'Игра', false], ['menuitem', 'Справка', false]]);
  assert.deepEqual(tree.findAll((node) => Internal.includes(node.name)), []);

  await game.clickAt(await game.boxOf('.q-menubar > .q-item > .q-caption', 'Игра'));
  const open = await game.accessibilityTree();
  assert.deepEqual(open.findRole('menubar')[0].children.map((item) => [item.name, item.expanded]),
                   [['Игра', true], ['Справка', false]]);
  assert.deepEqual(open.findRole('menu').map((menu) => menu.name), ['Игра']);
  assert.deepEqual(open.findAll((node) => Internal.includes(node.name)), []);
  await game.press('Escape');

  assert.deepEqual(await gameMenu(game), [...levelItems(null), {role: 'separator', name: ''}, {role: 'menuitem', name: 'Выход'}],
                   'no level is checked at start-up, yet each is a check item');
  for (const level of ['Нормально', 'Сложно', 'Легко']) {
    await game.choose('Игра', level);
    await game.press('Enter');
    assert.deepEqual((await gameMenu(game)).slice(0, 3), levelItems(level), `${level} chosen`);
  }
}));

test('the four messages are alertdialogs named by their caption and described by their text', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  await expectMessage(game, PlaceShips);
  for (let column = 1; column <= 4; column++) await game.clickCell('left', 4, column, 1);
  await expectMessage(game, OpenFire);
  let end = null;
  for (let shot = 0; shot < 16 && !end; shot++) {
    await game.clickCell('right', 4, (shot % 4) + 1, Math.floor(shot / 4) + 1);
    end = await game.messageShown();
  }
  assert.ok(Ends.includes(end), `the game ends with «${end}»`);
  await expectMessage(game, end);
  await expectMessage(game, PlaceShips);
}));

test('the about box is a dialog named by its caption, its picture named as the game', () => withGame(async (game) => {
  await game.choose('Справка', 'Об игре');
  const dialog = await openDialog(game);
  assert.deepEqual([dialog.role, dialog.name], ['dialog', `Об игре '${Title}'`]);
  assert.ok(dialog.findAll((node) => node.role === 'button' && node.name === 'OK').length === 1);
  assert.deepEqual(dialog.findRole('image').map((picture) => picture.name), [Title]);
  await game.press('Enter');
  assert.equal((await game.accessibilityTree()).findRole('menubar').length, 1, 'the window is back once it closes');
}));

test('the boards are a group named for the player\'s board on the left and the computer\'s on the right, of two grids', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  await game.press('Enter');
  const tree = await game.accessibilityTree();
  const groups = tree.findAll((node) => node.role === 'group' && node.name === BoardsName);
  assert.equal(groups.length, 1);
  assert.deepEqual(groups[0].children.filter((node) => node.role === 'grid').map((grid) => grid.name),
                   ['Ваша доска', 'Доска компьютера']);
  assert.deepEqual(tree.findRole('image'), [], 'no picture of the boards beside the grids');
}));
