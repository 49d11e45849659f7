// The page on small screens in headless Chromium: on a phone (390 × 844, touch) and at 400 %
// zoom (a 320 × 200 viewport) only the boards are scaled to fit, while the caption, the menus
// and the boxes keep their own size, with targets a finger or a pointer can hit and text to
// read; a phone held across shows the window unscaled; the about box fits a 320 px width; the
// page's own zoom refits the window; a tap a few pixels off a board presses nothing; and a pull
// down or a double tap neither reloads nor zooms.
//   node --test tests/web/page/Phone.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const {Margin, BoardSize} = require('./GamePage');
const {PlaceShips, OpenFire, withGame} = require('./Playing');

const Phone = {width: 390, height: 844, deviceScaleFactor: 3, touch: true};
const Zoomed = {width: 320, height: 200, deviceScaleFactor: 4};

// Every target shown of the window and its boxes, with its size on the screen in CSS pixels, and
// every text shown, with its size as drawn. The about box's button is the program's, laid out by
// the about box at its own size (66 × 25, its font of 11 px), as on the desktops: own marks it.
async function targetsAndTexts(game) {
  return game.page.evaluate(() => {
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const scale = (e) => {
      let by = e.currentCSSZoom || 1;
      for (let a = e; a; a = a.parentElement) {
        const transform = getComputedStyle(a).transform;
        if (transform && transform !== 'none') by *= new DOMMatrix(transform).a;
      }
      return by;
    };
    const own = (e) => e.classList.contains('q-button') && !e.closest('.q-message');
    const name = (e) => (e.querySelector(':scope > .q-caption') || {}).textContent || e.getAttribute('aria-label') || e.textContent;
    const targets = [...document.querySelectorAll('.q-menubar > .q-item, .q-menu > .q-item:not(.q-separator), .q-closebox, dialog .q-client button')]
      .filter(shown).map((e) => {
        const box = e.getBoundingClientRect();
        return {name: name(e), own: own(e), width: box.width, height: box.height};
      });
    const texts = [...document.querySelectorAll('.q-title, .q-caption, .q-text, .q-closebox, dialog .q-client button')]
      .filter(shown).map((e) => ({name: e.textContent, own: own(e), pixels: parseFloat(getComputedStyle(e).fontSize) * scale(e)}));
    return {targets, texts};
  });
}

// The targets and texts of the window before a game, with each menu down, with a message up and
// with the about box up; the boards' scale beside them.
async function everyState(game) {
  const states = [await targetsAndTexts(game)];
  for (const title of ['Игра', 'Справка']) {
    await game.clickAt(await game.boxOf('.q-menubar > .q-item > .q-caption', title));
    states.push(await targetsAndTexts(game));
    await game.press('Escape');
    await game.press('Escape');
  }
  await game.choose('Игра', 'Легко');
  assert.equal(await game.messageShown(), PlaceShips);
  states.push(await targetsAndTexts(game));
  await game.answer();
  await game.choose('Справка', 'Об игре');
  states.push(await targetsAndTexts(game));
  await game.clickAt(await game.boxOf('dialog[open] .q-client button', 'OK'));
  const boards = (await game.clientOrigin()).scale;
  return {targets: states.flatMap((s) => s.targets), texts: states.flatMap((s) => s.texts), boards};
}

// The page's own text, at least 12 px as drawn; the about box's, the program's own font of 11 px,
// never smaller than that.
function assertReadable(texts) {
  for (const text of texts) {
    const least = text.own ? 11 : 12;
    assert.ok(text.pixels >= least - 0.01, `«${text.name}» drawn at ${text.pixels.toFixed(1)} px`);
  }
}

// Every target 24 × 24 px at least; those the page lays out as tall as given, where given.
function assertHittable(targets, height) {
  for (const target of targets) {
    assert.ok(target.width >= 24 && target.height >= 24, `«${target.name}»: ${target.width.toFixed(1)} × ${target.height.toFixed(1)}`);
    if (height && !target.own) assert.ok(target.height >= height - 0.01, `«${target.name}» is ${target.height.toFixed(1)} px tall`);
  }
}

test('on a phone only the boards are scaled: the caption, the menus and the boxes keep their size, targets for a finger and text to read', () => withGame(async (game) => {
  const seen = await everyState(game);
  assert.ok(seen.boards < 0.7, `the boards scaled by ${seen.boards}`);
  assertHittable(seen.targets, 44);
  assertReadable(seen.texts);
  const frame = await game.rectOf('.q-main');
  assert.ok(frame.left >= 0 && frame.right <= Phone.width && frame.top >= 0 && frame.bottom <= Phone.height, 'the window fits');
  await game.shot('phone-window');
  assert.deepEqual(game.page.problems, []);
}, Phone));

test('at 400 % zoom the caption and the menus keep their size, and the about box fits across and scrolls to its OK', () => withGame(async (game) => {
  const seen = await everyState(game);
  assert.ok(seen.boards < 0.6, `the boards scaled by ${seen.boards}`);
  assertHittable(seen.targets);
  assertReadable(seen.texts);
  await game.choose('Справка', 'Об игре');
  const box = await game.page.$eval('dialog[open]', (dialog) => {
    const ok = dialog.querySelector('.q-client button');
    ok.scrollIntoView({block: 'nearest'});
    const at = ok.getBoundingClientRect();
    const hit = document.elementFromPoint(at.left + at.width / 2, at.top + at.height / 2);
    return {rect: dialog.getBoundingClientRect().toJSON(), across: dialog.scrollWidth - dialog.clientWidth, reached: hit === ok};
  });
  assert.ok(box.rect.left >= 0 && box.rect.right <= Zoomed.width, `across ${box.rect.left} to ${box.rect.right}`);
  assert.equal(box.across, 0, 'no scrolling across');
  assert.ok(box.reached, 'its OK button is reached');
  await game.shot('zoom-400-about-box');
}, Zoomed));

test('a phone held across shows the window unscaled, as a desktop does', () => withGame(async (game) => {
  assert.equal((await game.clientOrigin()).scale, 1);
  const frame = await game.rectOf('.q-main');
  assert.ok(frame.top >= 0 && frame.bottom <= 390, `${frame.top} to ${frame.bottom}`);
  await game.shot('phone-across');
}, {width: 844, height: 390, deviceScaleFactor: 3, touch: true}));

test('at a 320 px width the about box fits whole, «компьютером» and its OK button inside it', () => withGame(async (game) => {
  await game.choose('Справка', 'Об игре');
  const fit = await game.page.$eval('dialog[open]', (dialog) => {
    const inside = (e) => {
      const r = e.getBoundingClientRect(), d = dialog.getBoundingClientRect();
      return r.left >= d.left && r.right <= d.right && r.top >= d.top && r.bottom <= d.bottom;
    };
    const label = [...dialog.querySelectorAll('.q-label')].find((l) => l.textContent.includes('компьютером'));
    return {scrolls: dialog.scrollWidth > dialog.clientWidth || dialog.scrollHeight > dialog.clientHeight,
            label: inside(label), ok: inside(dialog.querySelector('.q-client button')),
            right: dialog.getBoundingClientRect().right};
  });
  assert.deepEqual(fit, {scrolls: false, label: true, ok: true, right: fit.right});
  assert.ok(fit.right <= 320);
  await game.shot('phone-320-about-box');
}, {width: 320, height: 568, deviceScaleFactor: 2, touch: true}));

test('the page\'s own zoom, 2 or 4, leaves the window fitted and every part of it reachable', () => withGame(async (game) => {
  for (const zoom of ['2', '4']) {
    await game.page.evaluate((z) => { document.documentElement.style.zoom = z; }, zoom);
    const place = await game.page.evaluate(async () => {
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const frame = document.querySelector('.q-main').getBoundingClientRect();
      const reached = [...document.querySelectorAll('.q-main .q-menubar > .q-item:not(.q-hidden), .q-main .q-closebox')].every((e) => {
        const r = e.getBoundingClientRect();
        return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
      });
      return {frame: frame.toJSON(), reached, width: innerWidth, height: innerHeight};
    });
    assert.ok(place.frame.left >= 0 && place.frame.top >= 0 && place.frame.right <= place.width && place.frame.bottom <= place.height,
              `zoom ${zoom}: ${JSON.stringify(place.frame)}`);
    assert.ok(place.reached, `zoom ${zoom}: the menu titles and the close box are where they show`);
  }
  await game.choose('Игра', 'Легко');
  await game.answer();
  await game.clickCell('left', 4, 2, 3);
  assert.equal(await game.page.$eval('.q-grid .q-row:nth-child(3) .q-cell:nth-child(2)', (c) => c.getAttribute('aria-label')), 'Б3, корабль');
  await game.shot('zoom-4');
}, {width: 1280, height: 800}));

// A finger's tap, a touch of some pixels across, as a phone reports it.
async function tap(game, session, point) {
  const touch = {x: point.x, y: point.y, radiusX: 10, radiusY: 10, force: 1};
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [touch]});
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await game.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// Points a few surface pixels outside every edge and corner of a board, on its side of the
// other board's, and beyond the boards.
function pointsAround(frameLeft) {
  const [left, top, right, bottom] = [frameLeft, Margin, frameLeft + BoardSize, Margin + BoardSize];
  const middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  const points = [];
  for (const off of [2, 5]) {
    points.push([left - off, middleY], [right + off, middleY], [middleX, top - off], [middleX, bottom + off],
                [left - off, top - off], [right + off, top - off], [left - off, bottom + off], [right + off, bottom + off]);
  }
  return points;
}

async function states(game, grid) {
  return game.page.$$eval(`.q-grid:nth-of-type(${grid + 1}) .q-cell`, (cells) => cells.map((c) => c.getAttribute('aria-label').split(', ')[1]));
}

test('on a phone a tap a few pixels off a board presses nothing, near every edge of both boards', () => withGame(async (game) => {
  const session = await game.page.createCDPSession();
  const origin = await game.clientOrigin();
  const onPage = ([x, y]) => ({x: origin.x + origin.scale * x, y: origin.y + origin.scale * y});
  const around = [...pointsAround(Margin), ...pointsAround(2 * Margin + BoardSize)].map(onPage);
  await game.choose('Игра', 'Легко');
  await game.answer();
  for (const point of around) await tap(game, session, point);
  assert.deepEqual((await states(game, 0)).filter((s) => s !== 'пусто'), [], 'no ship placed by a tap off the boards');
  for (let column = 1; column <= 4; column++) await tap(game, session, await game.cellPoint('left', 4, column, 2));
  assert.equal(await game.messageShown(), OpenFire, 'taps on the cells still place the fleet');
  await game.answer();
  for (const point of around) await tap(game, session, point);
  assert.deepEqual((await states(game, 1)).filter((s) => s !== 'пусто'), [], 'no shot fired by a tap off the boards');
  await tap(game, session, await game.cellPoint('right', 4, 3, 3));
  assert.notEqual((await states(game, 1))[10], 'пусто', 'a tap on a cell fires');
  assert.deepEqual(game.page.problems, []);
}, Phone));

test('on a phone a pull down neither reloads nor scrolls the page, and a double tap does not zoom it', () => withGame(async (game) => {
  // Headless Chromium has no pull-to-refresh of its own: what a phone's browser reads to leave it
  // out, the page's overscroll behaviour, is read here.
  const page = await game.page.evaluate(() => ({
    root: getComputedStyle(document.documentElement).overscrollBehaviorY,
    body: getComputedStyle(document.body).overscrollBehaviorY,
    touch: getComputedStyle(document.documentElement).touchAction,
  }));
  assert.deepEqual(page, {root: 'none', body: 'none', touch: 'manipulation'});
  await game.page.evaluate(() => { window.quorvaleSameDocument = true; });
  const session = await game.page.createCDPSession();
  const frame = await game.rectOf('.q-main');
  const desktop = {x: 195, y: (frame.bottom + 844) / 2};
  for (let i = 0; i < 2; i++) await tap(game, session, desktop);
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 195, y: 20}]});
  for (let y = 60; y <= 600; y += 60) await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x: 195, y}]});
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const after = await game.page.evaluate(() => ({same: window.quorvaleSameDocument === true, zoom: visualViewport.scale, scrolled: scrollY}));
  assert.deepEqual(after, {same: true, zoom: 1, scrolled: 0});
}, Phone));
