// The game's page as a player sees and works it: real mouse and key events through the
// DevTools protocol, and what the screen shows read back from screenshots.
const {PNG} = require('pngjs');
const {launch, openPage, close} = require('../Browser');

// The window's layout, as the game lays it out in its 563 × 292 client area.
const ClientWidth = 563;
const ClientHeight = 292;
const Margin = 20;
const BoardSize = Math.trunc((ClientWidth - 3 * Margin) / 2);

// The browser's preferred colour scheme, as the desktop's setting would give it: puppeteer
// sends it as Emulation.setEmulatedMedia.
function emulateColorScheme(page, scheme) {
  return page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
}

// Lets the page run what the last input started, and paint it.
function settle(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// With touch set, the page is worked by taps, as on a phone: the boards, the menus and the
// boxes' buttons alike.
class GamePage {
  constructor(browser, page, options) {
    this.browser = browser;
    this.page = page;
    this.shots = options.shots;
    this.touch = !!options.touch;
  }

  // options.colorScheme, 'light' or 'dark', is the browser's preference from before the load.
  static async open(url, options = {}) {
    const browser = await launch(options);
    const scheme = options.colorScheme;
    const page = await openPage(browser, url, scheme && ((tab) => emulateColorScheme(tab, scheme)));
    await page.waitForSelector('.q-main .q-menubar');
    return new GamePage(browser, page, options);
  }

  async close() {
    await close(this.browser);
  }

  // The client area's top left on the page, below the menu bar, and the scale of the window
  // on the page: less than 1 where it is scaled down to fit.
  async clientOrigin() {
    return this.page.$eval('.q-main > .q-client', (client) => {
      const box = client.getBoundingClientRect();
      return {x: box.left, y: box.top, scale: box.width / client.offsetWidth};
    });
  }

  async boxOf(selector, text) {
    const boxes = await this.page.$$eval(selector, (elements, wanted) =>
      elements.filter((e) => e.textContent === wanted && e.getClientRects().length > 0)
        .map((e) => {
          const box = e.getBoundingClientRect();
          return {x: box.left + box.width / 2, y: box.top + box.height / 2};
        }), text);
    if (boxes.length === 0) throw new Error(`nothing shown reads «${text}»`);
    return boxes[0];
  }

  async clickAt(point, button = 'left') {
    if (this.touch) await this.page.touchscreen.tap(point.x, point.y);
    else await this.page.mouse.click(point.x, point.y, {button});
    await settle(this.page);
  }

  // Opens the menu by its title and chooses the item, by mouse.
  async choose(menu, item) {
    await this.clickAt(await this.boxOf('.q-menubar > .q-item > .q-caption', menu));
    await this.clickAt(await this.boxOf('.q-menu > .q-item > .q-caption', item));
  }

  async press(key) {
    await this.page.keyboard.press(key);
    await settle(this.page);
  }

  // Closes the message box on top: by Enter, or by a tap on its button.
  async answer() {
    if (this.touch) await this.clickAt(await this.boxOf('dialog[open] .q-client button', 'OK'));
    else await this.press('Enter');
  }

  // The open modal box: its caption and texts, or null.
  async openBox() {
    return this.page.evaluate(() => {
      const dialog = [...document.querySelectorAll('dialog')].find((d) => d.open);
      if (!dialog) return null;
      return {
        caption: dialog.querySelector('.q-title').textContent,
        texts: [...dialog.querySelectorAll('.q-text, .q-label, .q-client button')].map((e) => e.textContent),
        focused: document.activeElement ? document.activeElement.textContent : '',
      };
    });
  }

  async messageShown() {
    const box = await this.openBox();
    return box && box.texts.length === 2 && box.texts[1] === 'OK' ? box.texts[0] : null;
  }

  async setColorScheme(scheme) {
    await emulateColorScheme(this.page, scheme);
    await settle(this.page);
  }

  // What a screen reader is given: Chromium's accessibility tree, its ignored nodes left out and
  // their children given to the nearest node kept. Each node has its role, name, description,
  // checked, expanded and focused states, children, and its DOM node's id for clickNode.
  async accessibilityTree() {
    const session = await this.page.createCDPSession();
    let nodes;
    try {
      await session.send('Accessibility.enable');
      ({nodes} = await session.send('Accessibility.getFullAXTree'));
    } finally {
      await session.detach();
    }
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const kept = new Map();
    for (const node of nodes) {
      if (node.ignored) continue;
      const state = (name) => (node.properties || []).find((p) => p.name === name)?.value.value;
      kept.set(node.nodeId, {role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
                             checked: state('checked'), expanded: state('expanded'), focused: state('focused') === true,
                             domNode: node.backendDOMNodeId, children: []});
    }
    const roots = [];
    for (const [id, entry] of kept) {
      let parent = byId.get(id).parentId;
      while (parent !== undefined && !kept.has(parent)) parent = byId.get(parent)?.parentId;
      (parent === undefined ? roots : kept.get(parent).children).push(entry);
    }
    return new AccessibleNode({role: 'tree', children: roots});
  }

  // Runs the function, given as its source, on the element behind a node of the accessibility
  // tree, as this, and lets the page handle what it did.
  async runOnNode(node, functionDeclaration) {
    const session = await this.page.createCDPSession();
    try {
      const {object} = await session.send('DOM.resolveNode', {backendNodeId: node.domNode});
      await session.send('Runtime.callFunctionOn', {objectId: object.objectId, functionDeclaration});
    } finally {
      await session.detach();
    }
    await settle(this.page);
  }

  // Puts the focus on the element behind a node through the DevTools protocol, as a screen
  // reader's own way about the page puts it there.
  async focusNode(node) {
    const session = await this.page.createCDPSession();
    try {
      await session.send('DOM.focus', {backendNodeId: node.domNode});
    } finally {
      await session.detach();
    }
    await settle(this.page);
  }

  // Clicks the element, as a script does: a click with no press of the mouse before it.
  async clickNode(node) {
    await this.runOnNode(node, 'function() { this.click(); }');
  }

  async cursor() {
    return this.page.$eval('.q-main .q-image', (image) => getComputedStyle(image).cursor);
  }

  // A page point over the middle of the cell (column, row) of a board.
  async cellPoint(side, gridSize, column, row) {
    const origin = await this.clientOrigin();
    const box = cellBox(side, gridSize, column, row);
    return {x: origin.x + origin.scale * (box.left + box.right) / 2, y: origin.y + origin.scale * (box.top + box.bottom) / 2};
  }

  async clickCell(side, gridSize, column, row, button = 'left') {
    await this.clickAt(await this.cellPoint(side, gridSize, column, row), button);
  }

  // The whole viewport as the screen shows it, in its logical pixels.
  async viewport(name) {
    const ratio = await this.page.evaluate(() => devicePixelRatio);
    const png = await this.page.screenshot({path: this.shots && name ? `${this.shots}/${name}.png` : undefined});
    return new Screen(PNG.sync.read(Buffer.from(png)), ratio, {x: 0, y: 0});
  }

  // The page box of the first element shown that the selector finds.
  async rectOf(selector) {
    return this.page.$$eval(selector, (elements) => {
      const shown = elements.find((e) => e.getClientRects().length > 0);
      if (!shown) return null;
      const box = shown.getBoundingClientRect();
      return {left: box.left, top: box.top, right: box.right, bottom: box.bottom};
    });
  }

  // The client area as the screen shows it, read by its logical pixels. The window puts it on
  // whole device pixels, which may lie between CSS pixels; the shot takes whole CSS pixels
  // around it. A box open in the middle of the page lies over the boards: the shot sees through
  // it, as if it had been moved aside.
  async screen(name) {
    const origin = await this.clientOrigin();
    const ratio = await this.page.evaluate(() => devicePixelRatio);
    const clip = {x: Math.floor(origin.x), y: Math.floor(origin.y)};
    clip.width = Math.ceil(origin.x + ClientWidth * origin.scale) - clip.x;
    clip.height = Math.ceil(origin.y + ClientHeight * origin.scale) - clip.y;
    const seeThroughBoxes = (opacity) => this.page.evaluate((value) => {
      document.querySelectorAll('dialog[open]').forEach((dialog) => { dialog.style.opacity = value; });
    }, opacity);
    await seeThroughBoxes('0');
    const png = await this.page.screenshot({clip, path: this.shots && name ? `${this.shots}/${name}.png` : undefined});
    await seeThroughBoxes('');
    const offset = {x: Math.round((origin.x - clip.x) * ratio), y: Math.round((origin.y - clip.y) * ratio)};
    return new Screen(PNG.sync.read(Buffer.from(png)), ratio * origin.scale, offset);
  }

  // The whole page as the screen shows it.
  async shot(name) {
    if (this.shots) await this.page.screenshot({path: `${this.shots}/${name}.png`});
  }
}

class AccessibleNode {
  constructor(entry) {
    Object.assign(this, entry);
    this.children = entry.children.map((child) => new AccessibleNode(child));
  }

  // Every node below this one, depth first, that the test accepts.
  findAll(accept) {
    return this.children.flatMap((child) => [...(accept(child) ? [child] : []), ...child.findAll(accept)]);
  }

  findRole(role) {
    return this.findAll((node) => node.role === role);
  }

  // The text inside the node, as its text nodes read.
  text() {
    return this.findRole('StaticText').map((node) => node.name).join('');
  }
}

function cellBox(side, gridSize, column, row) {
  const cellSize = Math.trunc(BoardSize / gridSize);
  const frameLeft = side === 'left' ? Margin : 2 * Margin + BoardSize;
  const left = frameLeft + (column - 1) * cellSize;
  const top = Margin + (row - 1) * cellSize;
  return {left, top, right: left + cellSize, bottom: top + cellSize, cellSize};
}

// What a cell shows: nothing, a ship (a circle filling it), a hit (red cross) or a miss (a
// small circle in its middle third).
class Screen {
  constructor(png, ratio, offset) {
    this.png = png;
    this.ratio = ratio;
    this.offset = offset;
  }

  // Read at the middle of the logical pixel: at a fractional ratio its device pixels start
  // where x · ratio rounds to.
  pixel(x, y) {
    const px = this.offset.x + Math.floor((x + 0.5) * this.ratio);
    const py = this.offset.y + Math.floor((y + 0.5) * this.ratio);
    const at = (py * this.png.width + px) * 4;
    const d = this.png.data;
    return [d[at], d[at + 1], d[at + 2]];
  }

  mark(side, gridSize, column, row) {
    const box = cellBox(side, gridSize, column, row);
    // Inside the grid lines, and the one-pixel lines left short of the frame's edges.
    let dark = 0;
    let red = 0;
    let darkOutsideMiddle = 0;
    const third = box.cellSize / 3;
    for (let y = box.top + 2; y < box.bottom - 2; y++)
      for (let x = box.left + 2; x < box.right - 2; x++) {
        const [r, g, b] = this.pixel(x, y);
        if (r > 180 && g < 90 && b < 90) {
          red++;
        } else if (r < 90 && g < 90 && b < 90) {
          dark++;
          const inMiddle = x >= box.left + third - 1 && x <= box.right - third + 1 &&
                           y >= box.top + third - 1 && y <= box.bottom - third + 1;
          if (!inMiddle) darkOutsideMiddle++;
        }
      }
    if (red > 0) return 'hit';
    if (dark === 0) return 'empty';
    return darkOutsideMiddle > 0 ? 'ship' : 'miss';
  }

  marks(side, gridSize) {
    const marks = [];
    for (let row = 1; row <= gridSize; row++)
      for (let column = 1; column <= gridSize; column++) marks.push(this.mark(side, gridSize, column, row));
    return marks;
  }

  // Whether both boards' frames and grid lines are drawn in black where they should be.
  gridDrawn(gridSize) {
    const cellSize = Math.trunc(BoardSize / gridSize);
    for (const frameLeft of [Margin, 2 * Margin + BoardSize])
      for (let i = 0; i < gridSize; i++) {
        const along = Margin + i * cellSize + Math.trunc(cellSize / 2);
        const [r, g, b] = this.pixel(frameLeft + i * cellSize, along);
        const [r2, g2, b2] = this.pixel(frameLeft + Math.trunc(cellSize / 2), Margin + i * cellSize);
        if (r + g + b > 100 || r2 + g2 + b2 > 100) return false;
      }
    return true;
  }
}

function count(marks, kind) {
  return marks.filter((m) => m === kind).length;
}

module.exports = {GamePage, count, ClientWidth, ClientHeight, Margin, BoardSize};
