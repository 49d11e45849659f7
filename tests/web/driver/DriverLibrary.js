// The page side of the browser's test driver. Input goes to node (RunInPage.js), which sends it
// to Chromium through the DevTools protocol as real mouse and key events, so that the page's
// own hit testing, modal blocking and default actions apply; the program sleeps meanwhile, in
// the calls named __asyncjs__, whose stack Asyncify keeps as it does for EM_ASYNC_JS.

mergeInto(LibraryManager.library, {
  $QuorvaleDriver__deps: ['$QuorvalePage'],
  // Node asks where each action goes only when it comes to it: a click on a menu title opens
  // the menu whose item the next one clicks.
  $QuorvaleDriver__postset: 'window.quorvaleDriverPoint = QuorvaleDriver.point;',
  $QuorvaleDriver: {
    // The page point of (x, y) within the element, in its logical pixels; its middle for -1.
    point: function(id, x, y) {
      var box = QuorvalePage.elements[id].getBoundingClientRect();
      return x < 0 ? {x: box.left + box.width / 2, y: box.top + box.height / 2} : {x: box.left + x, y: box.top + y};
    },
    // The product numbers only the elements that the program knows; the driver numbers the
    // others it aims at (a box's close box, a message's OK button) as it first needs them.
    idOf: function(element) { return element.quorvaleId || QuorvalePage.add(element); },
    send: function(actions, wakeUp) {
      window.quorvaleInput(actions).then(function() {
        // Lets the page handle the events before the program looks at them.
        requestAnimationFrame(function() { wakeUp(); });
      });
    },
  },

  // Sleeps until the page has laid out and drawn its next frame: a window shown is placed then.
  __asyncjs__quorvale_driver_next_frame: function() {
    return Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
  },

  __asyncjs__quorvale_driver_mouse__deps: ['$QuorvaleDriver'],
  __asyncjs__quorvale_driver_mouse: function(id, x, y, button, count, move) {
    return Asyncify.handleSleep(function(wakeUp) {
      QuorvaleDriver.send([{type: move ? 'move' : 'click', id: id, x: x, y: y,
                            button: ['left', 'right', 'middle'][button], count: count}], wakeUp);
    });
  },

  // Clicks the menu's title on the bar, then the item in the menu that opens.
  __asyncjs__quorvale_driver_choose__deps: ['$QuorvaleDriver', '$QuorvalePage', '$QuorvaleMenus'],
  __asyncjs__quorvale_driver_choose: function(id) {
    return Asyncify.handleSleep(function(wakeUp) {
      var top = QuorvaleMenus.topOf(QuorvalePage.elements[id]);
      var actions = [];
      if (top.quorvaleId !== id)
        actions.push({type: 'click', id: top.quorvaleId, x: -1, y: -1, button: 'left', count: 1});
      actions.push({type: 'click', id: id, x: -1, y: -1, button: 'left', count: 1});
      QuorvaleDriver.send(actions, wakeUp);
    });
  },

  // The key as the DevTools protocol names it, with the modifiers held (GridKeys.h's flags, by the
  // names the DevTools protocol gives their keys), and repeated if so.
  __asyncjs__quorvale_driver_key__deps: ['$QuorvaleConstants'],
  __asyncjs__quorvale_driver_key: function(key, held, repeated) {
    var km = QuorvaleConstants.TKeyModifiers;
    var names = [[km.kmShift, 'Shift'], [km.kmCtrl, 'Control'], [km.kmAlt, 'Alt'], [km.kmMeta, 'Meta']];
    var modifiers = names.filter(function(name) { return held & name[0]; }).map(function(name) { return name[1]; });
    return Asyncify.handleSleep(function(wakeUp) {
      QuorvaleDriver.send([{type: 'key', key: UTF8ToString(key), held: modifiers, repeat: !!repeated}], wakeUp);
    });
  },

  // Whether the page's focus is on the element or inside it.
  quorvale_driver_has_focus__deps: ['$QuorvalePage'],
  quorvale_driver_has_focus: function(id) {
    var focused = document.activeElement;
    return focused && QuorvalePage.elements[id].contains(focused) ? 1 : 0;
  },

  __asyncjs__quorvale_driver_wait_for_focus__deps: ['$QuorvalePage'],
  __asyncjs__quorvale_driver_wait_for_focus: function(id) {
    return Asyncify.handleSleep(function(wakeUp) {
      var element = QuorvalePage.elements[id];
      var until = performance.now() + 5000;
      // First after the tasks already queued, among them what the page tells the program of a
      // focus a box gave back.
      setTimeout(function look() {
        var focused = document.activeElement && element.contains(document.activeElement);
        if (focused || performance.now() > until) wakeUp(focused ? 1 : 0);
        else setTimeout(look, 10);
      });
    });
  },

  // The number of the box's "OK" button, 0 if it has none.
  quorvale_driver_ok_button__deps: ['$QuorvalePage', '$QuorvaleDriver'],
  quorvale_driver_ok_button: function(frame) {
    var button = Array.prototype.find.call(QuorvalePage.elements[frame].querySelectorAll('.q-client button'),
                                           function(b) { return b.textContent == 'OK'; });
    return button ? QuorvaleDriver.idOf(button) : 0;
  },

  // A page cannot make another window active: the window's own focus events stand in.
  quorvale_driver_refocus__deps: ['$QuorvalePage'],
  quorvale_driver_refocus: function() {
    window.dispatchEvent(new FocusEvent('blur'));
    window.dispatchEvent(new FocusEvent('focus'));
  },

  // The box on top is the active window of the page.
  quorvale_driver_box_active__deps: ['$QuorvalePage'],
  quorvale_driver_box_active: function(frame) {
    var element = QuorvalePage.elements[frame];
    return element && element.quorvaleDialog && element.quorvaleDialog.open &&
      QuorvalePage.activeFrame() === frame ? 1 : 0;
  },

  quorvale_driver_close_box__deps: ['$QuorvalePage', '$QuorvaleDriver'],
  quorvale_driver_close_box: function(frame) {
    return QuorvaleDriver.idOf(QuorvalePage.elements[frame].querySelector('.q-titlebar .q-closebox'));
  },

  // The box's place on the page, as two 16-bit halves: x in the high one.
  quorvale_driver_box_position__deps: ['$QuorvalePage'],
  quorvale_driver_box_position: function(frame) {
    var element = QuorvalePage.elements[frame];
    var box = (element.quorvaleDialog || element).getBoundingClientRect();
    return (Math.round(box.left) << 16) | (Math.round(box.top) & 0xffff);
  },

  // Where a drag of its caption bar would leave it.
  quorvale_driver_move_box__deps: ['$QuorvalePage', '$QuorvaleBoxes'],
  quorvale_driver_move_box: function(frame, x, y) {
    var element = QuorvalePage.elements[frame];
    if (element.quorvaleDialog) QuorvaleBoxes.place(element.quorvaleDialog, x, y);
  },

  quorvale_driver_page_title: function() {
    var size = lengthBytesUTF8(document.title) + 1;
    var copy = _malloc(size);
    stringToUTF8(document.title, copy, size);
    return copy;
  },

  // A number the page's code names, QuorvaleConstants[group][name]; -1 for none.
  quorvale_driver_page_number__deps: ['$QuorvaleConstants'],
  quorvale_driver_page_number: function(group, name) {
    var value = (QuorvaleConstants[UTF8ToString(group)] || {})[UTF8ToString(name)];
    return typeof value == 'number' ? value : -1;
  },

  // The program's exit, for node: main's return does not reach the page once main has slept.
  quorvale_driver_exit: function(code) {
    if (Module['onExit']) Module['onExit'](code);
  },

  quorvale_driver_box_open__deps: ['$QuorvalePage'],
  quorvale_driver_box_open: function(frame) {
    var element = QuorvalePage.elements[frame];
    return element && element.quorvaleDialog && element.quorvaleDialog.open ? 1 : 0;
  },

  // The caption, then every text the box shows, one per line.
  quorvale_driver_box_texts__deps: ['$QuorvalePage'],
  quorvale_driver_box_texts: function(frame) {
    var element = QuorvalePage.elements[frame];
    var texts = [element.quorvaleTitle.textContent];
    element.quorvaleClient.querySelectorAll('.q-text, .q-label, button').forEach(function(e) {
      if (e.getClientRects().length && e.textContent) texts.push(e.textContent);
    });
    var text = texts.join('\n');
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  quorvale_driver_check_mark_shown__deps: ['$QuorvalePage'],
  quorvale_driver_check_mark_shown: function(id) {
    var check = QuorvalePage.elements[id].querySelector('.q-check');
    return getComputedStyle(check, '::before').content.indexOf('\u2713') >= 0 ? 1 : 0;
  },

  quorvale_driver_shown_in_menu__deps: ['$QuorvalePage'],
  quorvale_driver_shown_in_menu: function(id) {
    return QuorvalePage.elements[id].classList.contains('q-hidden') ? 0 : 1;
  },

  // 0 the default pointer, 1 the hand, 2 the cross, as TCursor numbers them.
  quorvale_driver_cursor__deps: ['$QuorvalePage', '$QuorvaleConstants'],
  quorvale_driver_cursor: function(id) {
    var cursor = getComputedStyle(QuorvalePage.elements[id]).cursor;
    var cr = QuorvaleConstants.TCursor;
    return cursor == 'pointer' ? cr.crHandPoint : cursor == 'crosshair' ? cr.crCross : cr.crDefault;
  },

  // Writes the colour of each logical pixel of what the screen shows of the control, read by
  // its top-left device pixel, as 0xRRGGBB: the canvas and whatever the page draws over it.
  __asyncjs__quorvale_driver_shown_pixels__deps: ['$QuorvalePage'],
  __asyncjs__quorvale_driver_shown_pixels: function(id, width, height, pixels) {
    return Asyncify.handleSleep(function(wakeUp) {
      // Once the page has laid out and drawn what the program last asked of it.
      requestAnimationFrame(function() {
        var box = QuorvalePage.elements[id];
        var rect = box.getBoundingClientRect();
        var scale = rect.width / box.offsetWidth || 1;
        var clip = {x: rect.left, y: rect.top, width: width * scale, height: height * scale};
        window.quorvaleShot(clip).then(function(shot) {
          var data = Uint8Array.from(atob(shot.rgba), function(c) { return c.charCodeAt(0); });
          var ratio = shot.width / width;
          var target = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
          for (var y = 0; y < height; y++)
            for (var x = 0; x < width; x++) {
              var at = (Math.floor(y * ratio) * shot.width + Math.floor(x * ratio)) * 4;
              target[y * width + x] = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
            }
          wakeUp();
        });
      });
    });
  },
});
