// axe-core's audit of the real page in headless Chromium, by the rules of WCAG 2.0, 2.1 and 2.2
// at levels A and AA and axe's best practices, in every state a player meets: at load, with each
// menu down, with each of the four messages and the about box up, in placement and in battle;
// in the light and dark schemes, on a desktop and on a phone. No rule is broken, and what axe
// cannot decide alone is judged below, each with its reason.
//   node --test tests/web/page/Audit.test.js   with QUORVALE_PAGE the built page's path
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const {PlaceShips, OpenFire, Won, Lost, withGame} = require('./Playing');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const Tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What axe leaves undecided that is judged here, by rule and the element it names.
const Judged = [
  // The close box shows the multiplication sign, as the desktops' close boxes show their cross: a
  // picture, not a word, which axe cannot compare with the box's name, «Закрыть», that a screen
  // reader and speech input use.
  {rule: 'label-content-name-mismatch', element: '.q-closebox'},
];

async function audit(game, state) {
  const found = await game.page.evaluate(async (source, tags, judged) => {
    if (!window.axe) (0, eval)(source);
    const results = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
    const why = (node) => (node.any[0] || node.all[0] || node.none[0] || {}).message;
    const isJudged = (rule, node) => judged.some((j) => j.rule === rule.id &&
      [...document.querySelectorAll(node.target.join(' '))].every((e) => e.matches(j.element)));
    return {
      violations: results.violations.flatMap((rule) => rule.nodes.map((node) => `${rule.id}: ${node.target.join(' ')} (${why(node)})`)),
      unjudged: results.incomplete.flatMap((rule) => rule.nodes.filter((node) => !isJudged(rule, node))
        .map((node) => `${rule.id}: ${node.target.join(' ')} (${why(node)})`)),
    };
  }, axeSource, Tags, Judged);
  assert.deepEqual(found.violations, [], `${state}: no rule broken`);
  assert.deepEqual(found.unjudged, [], `${state}: every undecided finding judged`);
}

// Fires at the computer's cells in order until the game ends; the message that ends it.
async function playToTheEnd(game) {
  for (let column = 1; column <= 4; column++) await game.clickCell('left', 4, column, 1);
  assert.equal(await game.messageShown(), OpenFire);
  await game.answer();
  for (let shot = 0; shot < 16; shot++) {
    await game.clickCell('right', 4, (shot % 4) + 1, Math.floor(shot / 4) + 1);
    const message = await game.messageShown();
    if (message) return message;
  }
  assert.fail('no game outlasts every cell of the board');
}

const sizes = [
  {name: 'desktop', options: {width: 1280, height: 800}},
  {name: 'phone', options: {width: 390, height: 844, deviceScaleFactor: 3, touch: true}},
];

for (const size of sizes) {
  for (const scheme of ['light', 'dark']) {
    test(`axe finds nothing on the page in every state: ${size.name}, ${scheme}`, () => withGame(async (game) => {
      await audit(game, 'at load');
      for (const title of ['Игра', 'Справка']) {
        await game.clickAt(await game.boxOf('.q-menubar > .q-item > .q-caption', title));
        await game.press('ArrowDown');
        await audit(game, `«${title}» down`);
        await game.press('Escape');
        await game.press('Escape');
      }
      await game.choose('Справка', 'Об игре');
      await audit(game, 'the about box up');
      await game.press('Enter');

      await game.choose('Игра', 'Легко');
      assert.equal(await game.messageShown(), PlaceShips);
      await audit(game, `«${PlaceShips}» up`);
      await game.answer();
      await game.clickCell('left', 4, 1, 1);
      await audit(game, 'in placement');
      for (let column = 2; column <= 4; column++) await game.clickCell('left', 4, column, 1);
      assert.equal(await game.messageShown(), OpenFire);
      await audit(game, `«${OpenFire}» up`);
      await game.answer();
      await game.clickCell('right', 4, 1, 1);
      const first = await game.messageShown();
      if (!first) await audit(game, 'in battle');

      // The game goes on to its end, and new games after it, until both of its ends are seen.
      const ends = new Set();
      let end = first || null;
      for (let shot = 1; !end && shot < 16; shot++) {
        await game.clickCell('right', 4, (shot % 4) + 1, Math.floor(shot / 4) + 1);
        end = await game.messageShown();
      }
      for (let games = 0; ends.size < 2; games++) {
        assert.ok(games < 40, 'forty games, and the player always won or always lost');
        if (!ends.has(end)) {
          await audit(game, `«${end}» up`);
          ends.add(end);
        }
        await game.answer();
        assert.equal(await game.messageShown(), PlaceShips);
        await game.answer();
        if (ends.size < 2) end = await playToTheEnd(game);
      }
      assert.deepEqual([...ends].sort(), [Won, Lost].sort());
      assert.deepEqual(game.page.problems, []);
    }, {...size.options, colorScheme: scheme}));
  }
}

test('the page describes itself to search engines and link previews', () => {
  const page = fs.readFileSync(require('./Playing').pagePath, 'utf8');
  assert.match(page, /<meta name="description" content="Quorvale Морской Бой - игра с компьютером в морской бой">/);
});
