// The page's window, for the browser front end: the main form drawn as a window on a desktop,
// placed as Placement.js places it, with its caption bar, the program's icon and a close box.
// The page itself never scrolls or zooms, and only the three buttons of a mouse act on it.
// Once the game has ended, a window of the same look in its place says so.

mergeInto(LibraryManager.library, {
  $QuorvaleWindow__deps: ['$QuorvalePage'],
  $QuorvaleWindow__postset: 'QuorvaleWindow.init();',
  $QuorvaleWindow: {
    // The scale of the main window's client area on the page: 1, or less where it is scaled
    // down to fit.
    fit: 1,
    iconUrl: null,

    init: function() {
      if (typeof document == 'undefined') return;
      // The viewport's size, or the page's zoom, changed: the root's box in its own pixels. Its
      // first report is of the size the windows were placed at already.
      var placed = false;
      new ResizeObserver(function() {
        if (placed) document.querySelectorAll('.q-window').forEach(QuorvaleWindow.place);
        placed = true;
      }).observe(document.documentElement);
      // The back and forward buttons of a mouse would take the page, and the game on it, away;
      // browsers go back or forward when such a press ends, unless the page keeps it.
      ['mousedown', 'mouseup', 'auxclick', 'pointerup'].forEach(function(type) {
        document.addEventListener(type, function(e) {
          if (e.button == 3 || e.button == 4) {
            e.preventDefault();
            e.stopPropagation();
          }
        }, true);
      });
    },

    // The page's main landmark, where its windows lie, as on a desktop.
    desktop: function() {
      var main = document.querySelector('main');
      if (!main) {
        main = document.createElement('main');
        document.body.appendChild(main);
      }
      return main;
    },

    // Shows the frame as a window: its caption bar with the program's icon, centred on the page,
    // in its main landmark.
    show: function(frame) {
      frame.classList.add('q-window');
      var bar = frame.querySelector('.q-titlebar');
      if (QuorvaleWindow.iconUrl && !bar.querySelector('.q-icon')) {
        var icon = document.createElement('img');
        icon.className = 'q-icon';
        icon.src = QuorvaleWindow.iconUrl;
        icon.alt = '';
        icon.draggable = false;
        bar.insertBefore(icon, bar.firstChild);
      }
      var desktop = QuorvaleWindow.desktop();
      if (frame.parentElement !== desktop) desktop.appendChild(frame);
      // Placed when the page next lays itself out for a frame: measuring the window now would
      // lay the page out while the program starts, and again for the first frame.
      frame.quorvalePlaced = false;
      requestAnimationFrame(function() { QuorvaleWindow.place(frame); });
    },

    // The main window's scale, placing it first if it is still to be placed.
    mainFit: function() {
      var main = document.querySelector('.q-main.q-window');
      if (main && !main.quorvalePlaced) QuorvaleWindow.place(main);
      return QuorvaleWindow.fit;
    },

    place: function(frame) {
      if (frame.classList.contains('q-hidden')) return;
      frame.quorvalePlaced = true;
      var fit = QuorvalePlacement.place(frame);
      if (frame.classList.contains('q-main')) QuorvaleWindow.fit = fit;
    },
  },

  // The device pixels per logical pixel of a surface: the screen's, times the window's scale
  // for a surface in the page's window. Never fewer than one: a logical pixel drawn on less than
  // a device pixel would leave some of the boards' one-pixel lines out, where the browser's
  // scaling down only makes them fainter.
  quorvale_device_pixel_ratio__deps: ['$QuorvalePage', '$QuorvaleWindow'],
  quorvale_device_pixel_ratio: function(id) {
    var element = QuorvalePage.elements[id];
    var inWindow = element && element.closest('.q-main');
    var zoom = (element && element.currentCSSZoom) || 1;
    return Math.max(1, (window.devicePixelRatio || 1) * zoom * (inWindow ? QuorvaleWindow.mainFit() : 1));
  },

  // The page's icon in the browser's tab and on the window's caption bar; the tab's is the
  // page's own where its markup names one.
  quorvale_set_icon__deps: ['$QuorvalePage', '$QuorvaleWindow'],
  quorvale_set_icon: function(name) {
    var url = QuorvalePage.pictureUrl(UTF8ToString(name));
    if (!url) return;
    QuorvaleWindow.iconUrl = url;
    var link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    if (link.href !== url) link.href = url;
  },

  // The page after the main window has closed: it says so, in the program's words, and offers
  // a new start.
  quorvale_show_ended__deps: ['$QuorvalePage', '$QuorvaleBoxes', '$QuorvaleWindow'],
  quorvale_show_ended: function(title, message, restart, width, padding, fontPixels) {
    // A window of its own where the game's was, captioned as the game's.
    var ended = QuorvaleBoxes.newFrame('q-ended', true);
    ended.quorvaleTitle.textContent = UTF8ToString(title);
    var client = ended.quorvaleClient;
    client.style.width = width + 'px';
    client.style.padding = padding + 'px 0';
    client.style.fontSize = fontPixels + 'px';
    var text = document.createElement('p');
    text.textContent = UTF8ToString(message);
    var again = document.createElement('button');
    again.textContent = UTF8ToString(restart);
    again.addEventListener('click', function() { location.reload(); });
    client.appendChild(text);
    client.appendChild(again);
    QuorvaleWindow.show(ended);
    document.title = UTF8ToString(title);
    again.focus();
  },
});
