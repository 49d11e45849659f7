// The grids of cells over a surface, for the browser front end's page: each grid an ARIA grid of
// rows and gridcells that lie exactly over the canvas's cells, so that the mouse, a screen
// reader's hit testing and the focus ring all fall on the same cell; the canvas itself is hidden
// from screen readers. The cursor's cell is the one cell in the tab order (a roving tabindex)
// and holds the focus whenever nothing else does; its focus ring shows only while the program
// says that the cursor is shown. A cell that takes the focus otherwise, as a screen reader puts
// it there, takes the cursor; focus that the keyboard brought to a cell (a box closed by a key)
// shows the cursor. The keys the program says the grids take go to it, a screen reader's click
// as a press of its cell. The grids take no pointer events: a press of the mouse or a finger
// goes to the surface where it fell, never drawn to a cell or a row near it by the browser's
// touch adjustment. What a press did is said by a status region; what the press that opens a
// box did, the box says (Boxes.js), and the region says nothing while a box is up.

mergeInto(LibraryManager.library, {
  $QuorvaleGrids__deps: ['$QuorvalePage'],
  $QuorvaleGrids__postset: 'QuorvaleGrids.init();',
  $QuorvaleGrids: {
    // The layers of the surfaces that carry grids.
    layers: [],

    init: function() {
      if (typeof document == 'undefined') return;
      // Focus that falls to nothing (the menus left) comes back to the boards; so does focus that
      // a box the browser closed gives back to a cell the cursor has left meanwhile.
      var settleLater = function(stale) { setTimeout(function() { QuorvaleGrids.settleAll(stale); }); };
      document.addEventListener('focusout', function(e) { if (!e.relatedTarget) settleLater(false); });
      document.addEventListener('close', function() { settleLater(true); }, true);
      document.addEventListener('keydown', function() { QuorvaleGrids.byKey = true; }, true);
      document.addEventListener('pointerdown', function() { QuorvaleGrids.byKey = false; }, true);
    },

    // Whether the last input was a key, rather than a press of the mouse, a finger or a pen.
    byKey: false,
    // While a box closes and gives the focus back.
    givingBack: false,
    // The last announcement, and how many events the program had taken when it was made.
    announced: null,
    // The words last given to a status region, as given.
    given: null,

    // The modifiers held, as GridKeys.h's km* flags or them.
    heldOf: function(e) {
      var km = QuorvaleConstants.TKeyModifiers;
      return (e.shiftKey ? km.kmShift : 0) | (e.ctrlKey ? km.kmCtrl : 0) | (e.altKey ? km.kmAlt : 0) |
             (e.metaKey ? km.kmMeta : 0);
    },

    // Whether the key, with the modifiers held, is the grids', as the program told; a key of an
    // input method's composition is the method's.
    takes: function(layer, e) {
      var key = layer.quorvaleKeys[e.key];
      return !!key && !e.isComposing && (key.taken & (1 << QuorvaleGrids.heldOf(e))) != 0;
    },

    cellAt: function(layer, grid, row, column) {
      var g = layer.quorvaleGrids[grid];
      return g && g.quorvaleCells[row] ? g.quorvaleCells[row][column] || null : null;
    },

    // The cursor's cell takes the focus where nothing else holds it, or, if stale, from another
    // cell that holds it, unless a box is up or the surface is not shown. Another cell holds it
    // fresh where a screen reader has put it, to click it.
    settle: function(layer, stale) {
      var cursor = layer.quorvaleCursor;
      if (!cursor || QuorvalePage.modals.length || !layer.getClientRects().length) return;
      var focused = document.activeElement;
      var idle = !focused || focused === document.body || focused === document.documentElement;
      if (idle || (stale && layer.contains(focused) && focused !== cursor)) cursor.focus({preventScroll: true});
    },

    // Over the surfaces still on the page.
    settleAll: function(stale) {
      QuorvaleGrids.layers = QuorvaleGrids.layers.filter(function(layer) { return layer.isConnected; });
      QuorvaleGrids.layers.forEach(function(layer) { QuorvaleGrids.settle(layer, stale); });
    },

    // A box opens: the words of the move that opened it, which the program announced since it
    // last took an event, are the box's to say, and the status regions fall silent. Said from a
    // region behind the box, they would be heard only once it had closed, or into the next game;
    // left in one, heard again as the box goes.
    wordsForBox: function() {
      var announced = QuorvaleGrids.announced;
      QuorvaleGrids.announced = null;
      QuorvaleGrids.layers.forEach(function(layer) { layer.quorvaleStatus.replaceChildren(); });
      return announced && announced.taken === QuorvalePage.taken ? announced.text : '';
    },

    // A box closes: the focus it gives back goes on at once, in the same task, to the cursor's
    // cell, where the cursor has moved meanwhile or where nothing took the focus back, so that a
    // screen reader hears the one cell it lands on.
    giveFocusBack: function(close) {
      QuorvaleGrids.givingBack = true;
      try {
        close();
        QuorvaleGrids.settleAll(true);
      } finally {
        QuorvaleGrids.givingBack = false;
      }
    },
  },

  // Lays the grids' layer over the surface; the surface becomes a group of grids.
  quorvale_grids_attach__deps: ['$QuorvalePage', '$QuorvaleGrids'],
  quorvale_grids_attach: function(id) {
    var box = QuorvalePage.elements[id];
    var layer = document.createElement('div');
    layer.className = 'q-grids';
    // Its grids and status region are the surface's own, to a screen reader.
    layer.setAttribute('role', 'none');
    layer.quorvaleGrids = [];
    layer.quorvaleKeys = {};
    var status = document.createElement('div');
    status.className = 'q-announce';
    status.setAttribute('role', 'status');
    layer.appendChild(status);
    layer.quorvaleStatus = status;
    box.appendChild(layer);
    box.quorvaleGridLayer = layer;
    box.setAttribute('role', 'group');
    QuorvaleGrids.layers.push(layer);
    var post = function(kind, button, x, y, shift) {
      QuorvalePage.post(kind, id, QuorvalePage.frameOf(box), button, x, y, shift);
    };
    // The program decides what a key does, its repeat too; the page only keeps the browser from
    // acting on the grids' keys as well, also while one is held.
    layer.addEventListener('keydown', function(e) {
      if (!layer.quorvaleCursor || !QuorvaleGrids.takes(layer, e)) return;
      e.preventDefault();
      post(QuorvaleConstants.TKind.GridKey, layer.quorvaleKeys[e.key].index, e.repeat ? 1 : 0, 0, QuorvaleGrids.heldOf(e));
    });
    // The cursor follows the focus to another cell, but not to the cell that a closing box gives
    // the focus back to: the cursor may have left that cell meanwhile, and the focus follows the
    // cursor there. Focus that came by the keyboard shows a hidden cursor. A box gives the focus
    // back as the program closes it, still in the box's loop, which drops what comes for the
    // window behind: that is told once the program has left the loop.
    layer.addEventListener('focusin', function(e) {
      var cell = e.target.closest('.q-cell');
      if (!cell || QuorvalePage.modals.length) return;
      var fromBox = QuorvaleGrids.givingBack || !!(e.relatedTarget && e.relatedTarget.closest('dialog'));
      var focus = QuorvaleConstants.TGridFocus;
      var meaning = (cell !== layer.quorvaleCursor && !fromBox ? focus.FocusTakesCursor : 0) |
                    (QuorvaleGrids.byKey && !layer.classList.contains('q-cursor-shown') ? focus.FocusByKeyboard : 0);
      if (!meaning) return;
      var tell = function() { post(QuorvaleConstants.TKind.GridFocus, cell.quorvaleGrid, cell.quorvaleColumn, cell.quorvaleRow, meaning); };
      if (fromBox) setTimeout(tell);
      else tell();
    });
    // A click that no press came before (its detail 0) is a script's, or a screen reader's that
    // sends no mouse-down; a press of the mouse, or a screen reader's that sends one, has gone
    // to the surface already as a mouse-down.
    layer.addEventListener('click', function(e) {
      var cell = e.target.closest('.q-cell');
      if (cell && e.detail === 0) post(QuorvaleConstants.TKind.GridPress, cell.quorvaleGrid, cell.quorvaleColumn, cell.quorvaleRow);
    });
  },

  quorvale_grids_key__deps: ['$QuorvalePage'],
  quorvale_grids_key: function(id, index, name, taken) {
    QuorvalePage.elements[id].quorvaleGridLayer.quorvaleKeys[UTF8ToString(name)] = {index: index, taken: taken};
  },

  // Every cell is new: count grids, each to be described.
  quorvale_grids_layout__deps: ['$QuorvalePage'],
  quorvale_grids_layout: function(id, count) {
    var layer = QuorvalePage.elements[id].quorvaleGridLayer;
    layer.quorvaleGrids.forEach(function(grid) { grid.remove(); });
    layer.quorvaleGrids = [];
    layer.quorvaleCursor = null;
    for (var i = 0; i < count; i++) {
      var grid = document.createElement('div');
      grid.className = 'q-grid';
      grid.setAttribute('role', 'grid');
      grid.quorvaleCells = [];
      layer.insertBefore(grid, layer.quorvaleStatus);
      layer.quorvaleGrids.push(grid);
    }
  },

  // The grid's name, its side of rows and columns alike, and its box on the surface.
  quorvale_grid_describe__deps: ['$QuorvalePage'],
  quorvale_grid_describe: function(id, index, name, side, left, top, right, bottom) {
    var grid = QuorvalePage.elements[id].quorvaleGridLayer.quorvaleGrids[index];
    grid.setAttribute('aria-label', UTF8ToString(name));
    grid.style.left = left + 'px';
    grid.style.top = top + 'px';
    grid.style.width = right - left + 'px';
    grid.style.height = bottom - top + 'px';
    grid.quorvaleBox = {left: left, top: top};
    for (var r = 0; r < side; r++) {
      var row = document.createElement('div');
      row.className = 'q-row';
      row.setAttribute('role', 'row');
      row.style.width = right - left + 'px';
      grid.appendChild(row);
      var cells = [];
      for (var c = 0; c < side; c++) {
        var cell = document.createElement('div');
        cell.className = 'q-cell';
        cell.setAttribute('role', 'gridcell');
        cell.tabIndex = -1;
        cell.quorvaleGrid = index;
        cell.quorvaleRow = r;
        cell.quorvaleColumn = c;
        row.appendChild(cell);
        cells.push(cell);
      }
      grid.quorvaleCells.push(cells);
    }
  },

  // The cell's box on the surface, its row's band taken from its first column's, and its label.
  quorvale_grid_cell__deps: ['$QuorvalePage', '$QuorvaleGrids'],
  quorvale_grid_cell: function(id, index, row, column, left, top, right, bottom, label) {
    var layer = QuorvalePage.elements[id].quorvaleGridLayer;
    var origin = layer.quorvaleGrids[index].quorvaleBox;
    var cell = QuorvaleGrids.cellAt(layer, index, row, column);
    if (column == 0) {
      cell.parentElement.style.top = top - origin.top + 'px';
      cell.parentElement.style.height = bottom - top + 'px';
    }
    cell.style.left = left - origin.left + 'px';
    cell.style.width = right - left + 'px';
    cell.style.height = bottom - top + 'px';
    cell.setAttribute('aria-label', UTF8ToString(label));
  },

  quorvale_grid_cell_label__deps: ['$QuorvalePage', '$QuorvaleGrids'],
  quorvale_grid_cell_label: function(id, index, row, column, label) {
    var cell = QuorvaleGrids.cellAt(QuorvalePage.elements[id].quorvaleGridLayer, index, row, column);
    if (cell) cell.setAttribute('aria-label', UTF8ToString(label));
  },

  // The cursor's cell takes the tab order, and the focus when the cursor moves while a cell
  // holds it, or when nothing holds it; shown, its focus ring is drawn while it holds the focus.
  quorvale_grids_cursor__deps: ['$QuorvalePage', '$QuorvaleGrids'],
  quorvale_grids_cursor: function(id, index, row, column, shown) {
    var layer = QuorvalePage.elements[id].quorvaleGridLayer;
    var cell = QuorvaleGrids.cellAt(layer, index, row, column);
    if (!cell) return;
    var before = layer.quorvaleCursor;
    if (before && before !== cell) {
      before.tabIndex = -1;
      before.classList.remove('q-cursor');
    }
    cell.tabIndex = 0;
    cell.classList.add('q-cursor');
    layer.quorvaleCursor = cell;
    layer.classList.toggle('q-cursor-shown', !!shown);
    var focused = document.activeElement;
    if (before !== cell && focused && layer.contains(focused)) cell.focus({preventScroll: true});
    QuorvaleGrids.settle(layer, false);
  },

  // Said by the status region. Orca passes over a live region's words that are those it took
  // last, even after the region was emptied or the words came in a node of their own: the same
  // words again are given with a space after them, which the region keeps and a screen reader
  // says nothing of, so that every press is answered.
  quorvale_grids_announce__deps: ['$QuorvalePage', '$QuorvaleGrids'],
  quorvale_grids_announce: function(id, text) {
    var words = UTF8ToString(text);
    var given = words === QuorvaleGrids.given ? words + ' ' : words;
    QuorvalePage.elements[id].quorvaleGridLayer.quorvaleStatus.textContent = given;
    QuorvaleGrids.given = given;
    QuorvaleGrids.announced = {text: words, taken: QuorvalePage.taken};
  },
});
