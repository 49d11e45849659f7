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

// The one box open, which alone the tree holds while it is up: the window beneath is inert. A
// screen reader hears it as its OK button takes the focus: the box's name, and the button's
// description.
async function openDialog(game) {
  const tree = await game.accessibilityTree();
  const dialogs = tree.findAll((node) => node.role === 'dialog' || node.role === 'alertdialog');
  assert.equal(dialogs.length, 1);
  assert.deepEqual(tree.findRole('menubar'), [], 'the menu bar is out of reach under the box');
  const buttons = dialogs[0].findAll((node) => node.role === 'button' && node.name === 'OK');
  assert.equal(buttons.length, 1);
  assert.ok(buttons[0].focused, 'the OK button holds the focus');
  return {dialog: dialogs[0], said: buttons[0].description};
}

// What the boards' status region holds, which a screen reader speaks as it changes, and again
// once a box over it has gone.
async function statusHolds(game) {
  return game.page.evaluate(() => document.querySelector('[role="status"]').textContent);
}

// A message box: a dialog named by the caption, whose OK button is described by what the move
// that opened it did, if a move did, then by the message; nothing else speaks while it is up.
async function expectMessage(game, text, move = '') {
  const box = await openDialog(game);
  assert.deepEqual([box.dialog.role, box.dialog.name, box.said], ['dialog', Title, move ? `${move} ${text}` : text]);
  assert.equal(await statusHolds(game), '', 'the status region holds words behind the box');
  await game.press('Enter');
  assert.equal(await statusHolds(game), '', 'the status region holds words as the box goes');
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

test('the four messages are dialogs whose OK button is described by the move that opened them and their text, said nowhere after', () => withGame(async (game) => {
  await game.choose('Игра', 'Легко');
  await expectMessage(game, PlaceShips);
  for (let column = 1; column <= 3; column++) await game.clickCell('left', 4, column, 1);
  await game.clickCell('left', 4, 4, 1);
  await expectMessage(game, OpenFire, 'Г1, корабль. Все корабли расставлены.');
  let end = null;
  let column = 0;
  let row = 0;
  for (let shot = 0; shot < 16 && !end; shot++) {
    [column, row] = [(shot % 4) + 1, Math.floor(shot / 4) + 1];
    await game.clickCell('right', 4, column, row);
    end = await game.messageShown();
  }
  assert.ok(Ends.includes(end), `the game ends with «${end}»`);
  const box = await openDialog(game);
  const shot = `${'АБВГ'[column - 1]}${row}`;
  assert.ok(box.said.startsWith(`${shot}, `) && box.said.endsWith(` ${end}`), `the last shot at ${shot}, then the end: «${box.said}»`);
  assert.equal(await statusHolds(game), '', 'the status region holds the last shot behind the box');
  await game.press('Enter');
  await expectMessage(game, PlaceShips);
}));

test('the about box is a dialog named by its caption, its OK button described by its texts, its picture named as the game', () => withGame(async (game) => {
  await game.choose('Справка', 'Об игре');
  const box = await openDialog(game);
  assert.deepEqual([box.dialog.role, box.dialog.name], ['dialog', `Об игре '${Title}'`]);
  const texts = await game.page.evaluate(() => [...document.querySelectorAll('dialog[open] .q-label')]
    .map((label) => label.textContent.trim()).filter(Boolean));
  assert.ok(texts.includes(`${Title} - игра с компьютером`));
  assert.equal(box.said.replace(/\s+/g, ' '), texts.join(' ').replace(/\s+/g, ' '), 'every text of the box, in order');
  assert.deepEqual(box.dialog.findRole('image').map((picture) => picture.name), [Title]);
  await game.press('Enter');
  assert.equal((await game.accessibilityTree()).findRole('menubar').length, 1, 'the window is back once it closes');
}));

test('the window is an application named by its caption, in the page\'s main landmark', () => withGame(async (game) => {
  const tree = await game.accessibilityTree();
  const [main] = tree.findRole('main');
  assert.ok(main, 'the page has a main landmark');
  assert.deepEqual(main.children.map((node) => [node.role, node.name]), [['application', Title]]);
  assert.equal(main.children[0].findRole('menubar').length, 1, 'the menu bar is in the application');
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
