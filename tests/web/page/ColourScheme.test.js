// The window's colours follow the browser's light or dark scheme, set before the page loads and
// changed while it is shown, through the DevTools protocol (Emulation.setEmulatedMedia); the
// boards and the about box's picture keep their own. Read from screenshots of the real page.
//   node --test tests/web/page/ColourScheme.test.js   with QUORVALE_PAGE the built page's path and
//                                               QUORVALE_SHOTS a folder for the screenshots
const test = require('node:test');
const assert = require('node:assert/strict');
const {GamePage, Margin, BoardSize} = require('./GamePage');
const {url, shots} = require('./Playing');

const White = [255, 255, 255];
const Black = [0, 0, 0];

// A window face is light or dark as a whole: every channel on one side of the middle.
function shade([r, g, b]) {
  if (Math.min(r, g, b) > 200) return 'light';
  if (Math.max(r, g, b) < 60) return 'dark';
  return `neither (${r}, ${g}, ${b})`;
}

// Text is drawn in the scheme's ink: the area holds a stroke pixel near black on a light face,
// near white on a dark one.
function hasInk(screen, box, scheme) {
  for (let y = Math.ceil(box.top); y < box.bottom; y++)
    for (let x = Math.ceil(box.left); x < box.right; x++) {
      const channels = screen.pixel(x, y);
      if (scheme === 'dark' ? Math.min(...channels) > 200 : Math.max(...channels) < 60) return true;
    }
  return false;
}

// The middle of a picture, inside the rounded corners through which the face shows.
function pictureOf(screen, box) {
  const inset = (box.right - box.left) / 4;
  const pixels = [];
  for (let y = Math.ceil(box.top + inset); y < box.bottom - inset; y += 2)
    for (let x = Math.ceil(box.left + inset); x < box.right - inset; x += 2) pixels.push(screen.pixel(x, y).join(','));
  return pixels.join(' ');
}

const cases = [
  {name: 'light', start: 'light'},
  {name: 'dark from the start', start: 'dark'},
  {name: 'dark chosen while shown', start: 'light', shown: 'dark'},
  {name: 'back to light while shown', start: 'dark', shown: 'light'},
];

// The about box's picture as the light scheme shows it (the first case), to compare the others
// with.
let lightPicture = null;

for (const c of cases) {
  const scheme = c.shown || c.start;
  const shot = (name) => `${name}-${c.name.replaceAll(' ', '-')}`;
  test(`the window's colours, ${c.name}`, async () => {
    const game = await GamePage.open(url, {shots, colorScheme: c.start});
    try {
      // The main window before a game: its face fills the client area and the menu bar.
      if (c.shown) await game.setColorScheme(c.shown);
      let screen = await game.viewport(shot('main-window'));
      const client = await game.clientOrigin();
      const bar = await game.rectOf('.q-main .q-menubar');
      assert.equal(shade(screen.pixel(client.x + 280, client.y + 150)), scheme, 'the client area');
      assert.equal(shade(screen.pixel(bar.right - 20, (bar.top + bar.bottom) / 2)), scheme, 'the menu bar');
      assert.ok(hasInk(screen, await game.rectOf('.q-menubar .q-caption'), scheme), 'the menu titles');

      // The about box: its face and labels in the scheme, its picture its own.
      if (c.shown) await game.setColorScheme(c.start);
      await game.choose('Справка', 'Об игре');
      if (c.shown) await game.setColorScheme(c.shown);
      screen = await game.viewport(shot('about-box'));
      const about = await game.rectOf('dialog[open] .q-client');
      const picture = await game.rectOf('dialog[open] .q-image img');
      assert.equal(shade(screen.pixel(about.left + 3, about.bottom - 3)), scheme, 'the about box\'s face');
      assert.equal(shade(screen.pixel(about.right - 3, about.top + 3)), scheme, 'the about box\'s face');
      assert.ok(hasInk(screen, await game.rectOf('dialog[open] .q-label'), scheme), 'the labels');
      if (scheme === 'light' && !c.shown) lightPicture = pictureOf(screen, picture);
      if (lightPicture) assert.equal(pictureOf(screen, picture), lightPicture, 'the picture keeps its colours');
      await game.press('Enter');

      // A game: the boards keep their white and black beside the window's face.
      if (c.shown) await game.setColorScheme(c.start);
      await game.choose('Игра', 'Легко');
      await game.press('Enter');
      await game.clickCell('left', 4, 1, 1);
      if (c.shown) await game.setColorScheme(c.shown);
      screen = await game.viewport(shot('game'));
      const cell = Math.trunc(BoardSize / 4);
      const boards = await game.screen();
      assert.ok(boards.gridDrawn(4), 'the grids in black');
      assert.equal(boards.mark('left', 4, 1, 1), 'ship');
      assert.deepEqual(boards.pixel(Margin + cell + cell / 2, Margin + cell / 2), White, 'a cell of the left board');
      assert.deepEqual(boards.pixel(2 * Margin + BoardSize + cell / 2, Margin + cell / 2), White, 'a cell of the right board');
      assert.deepEqual(boards.pixel(Margin, Margin + cell / 2), Black, 'a frame');
      assert.equal(shade(screen.pixel(bar.right - 20, (bar.top + bar.bottom) / 2)), scheme, 'the menu bar above the boards');
      assert.deepEqual(game.page.problems, []);
    } finally {
      await game.close();
    }
  });
}
