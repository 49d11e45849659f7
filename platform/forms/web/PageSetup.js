// The page side of the browser front end builds the forms, menus and controls as HTML
// elements and queues what the user does to them; it is split by subject: the page's set-up
// and event queue (this file), the page's window on its desktop (PageWindow.js) and its place in
// the history (PageHistory.js), frames and boxes (PageBoxes.js), menus (PageMenus.js), the
// surface with its input (PageSurface.js) and the grids of cells over it (PageGrids.js).
// It never calls into the program: the program takes the queued events when it is ready for
// them (quorvale_next_event), and sleeps in __asyncjs__quorvale_wait_event until one comes, so
// that a handler may wait on a modal box. Asyncify keeps the program's stack through the calls
// named __asyncjs__, as it does for EM_ASYNC_JS.

mergeInto(LibraryManager.library, {
  $QuorvalePage__postset: 'QuorvalePage.init();',
  $QuorvalePage: {
    // Elements by the number the program knows them by; 0 is the page itself.
    elements: [null],
    queue: [],
    wake: null,
    // The frames of the open modal boxes, the topmost last.
    modals: [],
    mainFrame: 0,
    // The keys of the box on top while one is open, else of the menu bar (PageBoxes.js and
    // PageMenus.js give them).
    boxKey: null,
    menuKey: null,
    // Event kinds, as PageEvents.h numbers them.
    MouseDown: 1, MouseMove: 2, Choose: 3, Press: 4, Cancel: 5, Activate: 6, CloseBox: 7, GridKey: 8, GridPress: 9,

    init: function() {
      if (typeof document == 'undefined') return;
      QuorvalePage.addStyle([
        // The window's colours follow the browser's light or dark scheme, and its changes while
        // the page is open: the system colours (clBtnFace, clWindowText; CssColor.h names them)
        // are CSS's, and the rest is drawn to go with them. The boards keep their own.
        ':root { color-scheme: light dark;',
        '  --q-btn-face: light-dark(ButtonFace, Canvas); --q-window-text: light-dark(ButtonText, CanvasText);',
        '  --q-menu: light-dark(#f2f2f2, #2b2b2b); --q-menu-border: light-dark(#999, #5c5c5c);',
        '  --q-bar-hover: light-dark(#cce8ff, #1f4a73); --q-menu-hover: light-dark(#91c9f7, #2f6aa3);',
        '  --q-separator: light-dark(#ccc, #555); --q-caption: light-dark(#d7dce4, #30353d); --q-box-border: light-dark(#777, #8a8a8a); }',
        '.q-frame { position: relative; font: 11px "MS Sans Serif", "Liberation Sans", Arial, sans-serif; color: var(--q-window-text); background: var(--q-btn-face); }',
        '.q-client { position: relative; overflow: hidden; }',
        '.q-item.q-hidden, .q-hidden { display: none !important; }',
      ]);
      document.addEventListener('keydown', function(e) {
        var handler = QuorvalePage.modals.length ? QuorvalePage.boxKey : QuorvalePage.menuKey;
        if (handler) handler(e);
      }, true);
      window.addEventListener('focus', function() { QuorvalePage.activate(); });
    },

    // Each subject brings its own rules.
    addStyle: function(rules) {
      if (typeof document == 'undefined') return;
      var style = document.createElement('style');
      style.textContent = rules.join('\n');
      document.head.appendChild(style);
    },

    add: function(element) {
      QuorvalePage.elements.push(element);
      element.quorvaleId = QuorvalePage.elements.length - 1;
      return element.quorvaleId;
    },

    frame: function(id) { return QuorvalePage.elements[id]; },

    frameOf: function(element) {
      var frame = element.closest('.q-frame');
      return frame ? frame.quorvaleId : 0;
    },

    post: function(kind, target, form, button, x, y, shift) {
      QuorvalePage.queue.push([kind, target, form, button || 0, x || 0, y || 0, shift || 0]);
      var wake = QuorvalePage.wake;
      if (wake) {
        QuorvalePage.wake = null;
        wake();
      }
    },

    activeFrame: function() {
      var modals = QuorvalePage.modals;
      return modals.length ? modals[modals.length - 1] : QuorvalePage.mainFrame;
    },

    activate: function() {
      var frame = QuorvalePage.activeFrame();
      if (frame) QuorvalePage.post(QuorvalePage.Activate, frame, frame);
    },

    // A picture the page carries (Module.quorvalePictures), as a data: URL; null for another.
    pictureUrl: function(name) { return (Module['quorvalePictures'] || {})[name] || null; },
  },

  __asyncjs__quorvale_wait_event__deps: ['$QuorvalePage'],
  __asyncjs__quorvale_wait_event: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (QuorvalePage.queue.length) wakeUp();
      else QuorvalePage.wake = wakeUp;
    });
  },

  // Fills the program's event record: kind, target, form, button, x, y, shift.
  quorvale_next_event__deps: ['$QuorvalePage'],
  quorvale_next_event: function(record) {
    var event = QuorvalePage.queue.shift();
    if (!event) return 0;
    HEAP32.set(event, record >> 2);
    return 1;
  },

  quorvale_remove__deps: ['$QuorvalePage', '$QuorvaleBoxes'],
  quorvale_remove: function(id) {
    var element = QuorvalePage.elements[id];
    if (!element) return;
    if (element.quorvaleDialog) {
      QuorvaleBoxes.closeModal(element);
      element.quorvaleDialog.remove();
    }
    element.remove();
    if (QuorvalePage.mainFrame === id) QuorvalePage.mainFrame = 0;
    // The elements inside go with it.
    element.querySelectorAll('*').forEach(function(inner) {
      if (inner.quorvaleId) QuorvalePage.elements[inner.quorvaleId] = null;
    });
    QuorvalePage.elements[id] = null;
  },

  // With grows, the size is only the least the element takes: a label's bounds grow to hold
  // its text.
  quorvale_set_bounds__deps: ['$QuorvalePage'],
  quorvale_set_bounds: function(id, left, top, width, height, grows) {
    var style = QuorvalePage.elements[id].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style[grows ? 'minWidth' : 'width'] = width + 'px';
    style[grows ? 'minHeight' : 'height'] = height + 'px';
  },

  quorvale_set_shown__deps: ['$QuorvalePage'],
  quorvale_set_shown: function(id, shown) { QuorvalePage.elements[id].classList.toggle('q-hidden', !shown); },

  quorvale_set_font__deps: ['$QuorvalePage'],
  quorvale_set_font: function(id, families, pixelHeight) {
    var style = QuorvalePage.elements[id].style;
    style.fontFamily = UTF8ToString(families);
    style.fontSize = pixelHeight + 'px';
  },

  quorvale_set_text__deps: ['$QuorvalePage'],
  quorvale_set_text: function(id, text) { QuorvalePage.elements[id].textContent = UTF8ToString(text); },

  // The main window: the page's own window, which captions the page too.
  quorvale_form_show_main__deps: ['$QuorvalePage', '$QuorvaleWindow', '$QuorvaleHistory'],
  quorvale_form_show_main: function(id) {
    // The copy of this window that the page drew before the program started gives way to it.
    document.querySelectorAll('[data-q-shell]').forEach(function(copy) { copy.remove(); });
    var frame = QuorvalePage.frame(id);
    frame.classList.add('q-main');
    frame.classList.remove('q-hidden');
    QuorvaleWindow.show(frame);
    QuorvalePage.mainFrame = id;
    document.title = frame.quorvaleTitle.textContent;
    QuorvalePage.activate();
  },

  quorvale_form_hide_main__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_form_hide_main: function(id) {
    QuorvalePage.frame(id).classList.add('q-hidden');
    QuorvaleMenus.closeMenus(false);
  },
});
