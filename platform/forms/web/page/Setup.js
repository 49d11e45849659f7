// The page side of the browser front end builds the forms, menus and controls as HTML
// elements and queues what the user does to them; it is split by subject: the page's set-up
// and event queue (this file), the page's window on its desktop (Window.js) and its place in the
// history (History.js), frames and boxes (Boxes.js), menus (Menus.js), the surface with its
// input (Surface.js) and the grids of cells over it (Grids.js). Their look is the page's one
// stylesheet (Page.css), and the windows' place on the page Placement.js's.
// It never calls into the program: the program takes the queued events when it is ready for
// them (quorvale_next_event), and sleeps in __asyncjs__quorvale_wait_event until one comes, so
// that a handler may wait on a modal box. Asyncify keeps the program's stack through the calls
// named __asyncjs__, as it does for EM_ASYNC_JS.

mergeInto(LibraryManager.library, {
  // The events' kinds and the other numbers the program and the page share are the program's
  // (QuorvaleConstants, written from its headers at the build).
  $QuorvalePage__deps: ['$QuorvaleConstants'],
  $QuorvalePage__postset: 'QuorvalePage.init();',
  $QuorvalePage: {
    // Elements by the number the program knows them by; 0 is the page itself.
    elements: [null],
    queue: [],
    // How many events the program has taken from the queue.
    taken: 0,
    wake: null,
    // The frames of the open modal boxes, the topmost last.
    modals: [],
    mainFrame: 0,
    // The keys of the box on top while one is open, else of the menu bar (Boxes.js and
    // Menus.js give them).
    boxKey: null,
    menuKey: null,

    init: function() {
      if (typeof document == 'undefined') return;
      document.addEventListener('keydown', function(e) {
        var handler = QuorvalePage.modals.length ? QuorvalePage.boxKey : QuorvalePage.menuKey;
        if (handler) handler(e);
      }, true);
      window.addEventListener('focus', function() { QuorvalePage.activate(); });
    },

    add: function(element) {
      QuorvalePage.elements.push(element);
      element.quorvaleId = QuorvalePage.elements.length - 1;
      return element.quorvaleId;
    },

    frame: function(id) { return QuorvalePage.elements[id]; },

    // An element of the window that the page's markup carries, drawn before the program started
    // (inert until the program shows it), taken over by the program as it builds that window:
    // the first element that selector finds, with that text where one is given, and the
    // program has not taken yet, else null.
    take: function(selector, text) {
      var element = Array.prototype.find.call(document.querySelectorAll(selector + '[data-q-markup]'), function(e) {
        return text === undefined || e.textContent === text;
      });
      if (!element) return null;
      element.removeAttribute('data-q-markup');
      return element;
    },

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
      if (frame) QuorvalePage.post(QuorvaleConstants.TKind.Activate, frame, frame);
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
    QuorvalePage.taken++;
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
    // A menu's title takes its menu, which lies beside it.
    if (element.quorvaleMenu) element.quorvaleMenu.remove();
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

  // The main window: the page's own window, which captions the page too. To a screen reader it
  // is an application named by its caption, whose keys the page answers: Orca keeps to its focus
  // mode there and speaks each focus it is given, also one that a menu or a box that has gone
  // gives back, which it would leave unspoken in a document.
  quorvale_form_show_main__deps: ['$QuorvalePage', '$QuorvaleWindow', '$QuorvaleHistory'],
  quorvale_form_show_main: function(id) {
    var frame = QuorvalePage.frame(id);
    frame.inert = false;
    frame.classList.add('q-main');
    frame.classList.remove('q-hidden');
    frame.setAttribute('role', 'application');
    frame.setAttribute('aria-labelledby', frame.quorvaleTitle.id);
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
