// The page side of the browser front end: builds the forms, menus and controls as HTML
// elements and queues what the user does to them. It never calls into the program: the
// program takes the queued events when it is ready for them (quorvale_next_event), and
// sleeps in __asyncjs__quorvale_wait_event until one comes, so that a handler may wait on a
// modal box. Asyncify keeps the program's stack through the calls named __asyncjs__, as it
// does for EM_ASYNC_JS.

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
    openMenu: null,
    altAlone: false,
    // Event kinds, as PageEvents.h numbers them.
    MouseDown: 1, MouseMove: 2, Choose: 3, Press: 4, Cancel: 5, Activate: 6, CloseBox: 7,

    init: function() {
      if (typeof document == 'undefined') return;
      var style = document.createElement('style');
      style.textContent = QuorvalePage.style;
      document.head.appendChild(style);
      // A press anywhere but in an open menu closes it, as on the desktop.
      document.addEventListener('mousedown', function(e) {
        if (QuorvalePage.openMenu && !e.target.closest('.q-menubar')) QuorvalePage.closeMenus(false);
      }, true);
      document.addEventListener('keydown', QuorvalePage.pageKey, true);
      document.addEventListener('keyup', QuorvalePage.pageKeyUp, true);
      window.addEventListener('focus', function() { QuorvalePage.activate(); });
    },

    style: [
      'body { margin: 0; background: #fff; }',
      '.q-frame { position: relative; font: 11px "MS Sans Serif", "Liberation Sans", Arial, sans-serif; color: #000; background: #f0f0f0; }',
      '.q-main { position: absolute; left: 0; top: 0; }',
      '.q-main > .q-titlebar { display: none; }',
      '.q-titlebar { display: flex; align-items: center; height: 22px; padding: 0 2px 0 8px; background: #d7dce4; font: 12px "Liberation Sans", Arial, sans-serif; cursor: default; user-select: none; }',
      '.q-title { flex: 1; white-space: nowrap; overflow: hidden; }',
      '.q-closebox { width: 22px; height: 18px; border: 0; background: transparent; font-size: 15px; line-height: 15px; padding: 0; }',
      '.q-closebox:hover { background: #e81123; color: #fff; }',
      '.q-client { position: relative; overflow: hidden; }',
      '.q-menubar { display: flex; height: 20px; background: #f0f0f0; font: 12px "Liberation Sans", Arial, sans-serif; user-select: none; position: relative; z-index: 1; }',
      '.q-item { position: relative; display: flex; align-items: center; cursor: default; white-space: nowrap; outline: none; }',
      '.q-item.q-hidden, .q-hidden { display: none !important; }',
      '.q-menubar > .q-item { padding: 0 7px; }',
      '.q-menubar > .q-item > .q-check { display: none; }',
      '.q-menubar > .q-item:hover, .q-menubar > .q-item:focus, .q-menubar > .q-item.q-open { background: #cce8ff; }',
      '.q-menu { display: none; position: absolute; left: 0; top: 20px; min-width: 160px; padding: 2px; background: #f2f2f2; border: 1px solid #999; box-shadow: 2px 2px 3px rgba(0,0,0,.25); }',
      '.q-item.q-open > .q-menu { display: block; }',
      '.q-menu > .q-item { height: 22px; padding: 0 20px 0 0; }',
      '.q-menu > .q-item:hover, .q-menu > .q-item:focus { background: #91c9f7; }',
      '.q-check { display: inline-block; width: 24px; text-align: center; }',
      '.q-checked > .q-check::before { content: "\\2713"; }',
      '.q-item.q-separator { height: 7px; padding: 0; pointer-events: none; }',
      '.q-item.q-separator > * { display: none; }',
      '.q-item.q-separator::after { content: ""; flex: 1; margin: 0 2px 0 26px; border-top: 1px solid #ccc; }',
      '.q-image { position: absolute; left: 0; top: 0; overflow: hidden; }',
      '.q-image > canvas, .q-image > img { position: absolute; left: 0; top: 0; }',
      '.q-label { position: absolute; white-space: pre; }',
      '.q-button { position: absolute; box-sizing: border-box; font: inherit; padding: 0; }',
      'dialog.q-dialog { padding: 0; border: 1px solid #777; box-shadow: 0 4px 14px rgba(0,0,0,.35); }',
      'dialog.q-dialog.q-placed { margin: 0; position: fixed; }',
      'dialog.q-dialog::backdrop { background: transparent; }',
      '.q-message > .q-client { padding: 22px 24px 12px 24px; min-width: 160px; }',
      '.q-message .q-text { margin: 0 0 22px 0; white-space: pre-wrap; font-size: 12px; }',
      '.q-message .q-button { position: static; display: block; width: 75px; height: 23px; margin-left: auto; }',
      '.q-ended { position: absolute; left: 0; top: 0; width: 563px; padding: 40px 0; text-align: center; font: 14px "Liberation Sans", Arial, sans-serif; }',
      '.q-ended button { font: inherit; padding: 4px 16px; }',
    ].join('\n'),

    add: function(element) {
      QuorvalePage.elements.push(element);
      element.quorvaleId = QuorvalePage.elements.length - 1;
      return element.quorvaleId;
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
      if (frame) QuorvalePage.post(QuorvalePage.Activate, frame, frame);
    },

    shiftOf: function(e) {
      var shift = 0;
      if (e.shiftKey) shift |= 1;
      if (e.altKey) shift |= 2;
      if (e.ctrlKey) shift |= 4;
      if (e.buttons & 1) shift |= 8;
      if (e.buttons & 2) shift |= 16;
      if (e.buttons & 4) shift |= 32;
      return shift;
    },

    // The program's buttons: 0 left, 1 right, 2 middle; the DOM's: 0 left, 1 middle, 2 right.
    buttonOf: function(e) { return e.button == 1 ? 2 : e.button == 2 ? 1 : 0; },

    frame: function(id) { return QuorvalePage.elements[id]; },

    // A picture the page carries (Module.quorvalePictures, hexadecimal bytes), as a URL.
    pictureUrl: function(name) {
      var hex = (Module['quorvalePictures'] || {})[name];
      if (!hex) return null;
      var bytes = new Uint8Array(hex.length / 2);
      for (var i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
      return URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    },

    onBar: function(item) { return !!item.parentElement && item.parentElement.classList.contains('q-menubar'); },

    // Menus -------------------------------------------------------------------------------

    visibleItems: function(container) {
      return Array.prototype.filter.call(container.children, function(item) {
        return item.classList.contains('q-item') && !item.classList.contains('q-hidden') &&
          !item.classList.contains('q-separator');
      });
    },

    closeMenus: function(keepFocus) {
      var open = QuorvalePage.openMenu;
      QuorvalePage.openMenu = null;
      if (open) open.classList.remove('q-open');
      if (!keepFocus && document.activeElement && document.activeElement.closest('.q-menubar'))
        document.activeElement.blur();
    },

    openTop: function(top, focusFirst) {
      if (QuorvalePage.openMenu && QuorvalePage.openMenu !== top) QuorvalePage.openMenu.classList.remove('q-open');
      QuorvalePage.openMenu = top;
      top.classList.add('q-open');
      var items = top.quorvaleMenu ? QuorvalePage.visibleItems(top.quorvaleMenu) : [];
      if (focusFirst && items.length) items[0].focus();
      else top.focus();
    },

    choose: function(item) {
      QuorvalePage.closeMenus(false);
      QuorvalePage.post(QuorvalePage.Choose, item.quorvaleId, QuorvalePage.frameOf(item));
    },

    topOf: function(element) {
      var item = element.closest('.q-item');
      while (item && item.parentElement && !item.parentElement.classList.contains('q-menubar'))
        item = item.parentElement.closest('.q-item');
      return item;
    },

    // F10, or Alt pressed and released alone, drops the first menu down; arrows, Enter, Space
    // and Esc work the menus.
    pageKey: function(e) {
      if (QuorvalePage.modals.length) {
        QuorvalePage.modalKey(e);
        return;
      }
      var bar = document.querySelector('.q-main .q-menubar');
      if (!bar) return;
      QuorvalePage.altAlone = e.key == 'Alt';
      var focused = document.activeElement;
      var inBar = focused && bar.contains(focused);
      if (e.key == 'F10' && !inBar) {
        QuorvalePage.dropFirst(bar);
        e.preventDefault();
        return;
      }
      if (!inBar) return;
      var top = QuorvalePage.topOf(focused);
      var inMenu = focused !== top;
      var tops = QuorvalePage.visibleItems(bar);
      var step = function(list, from, by) { return list[(list.indexOf(from) + by + list.length) % list.length]; };
      switch (e.key) {
        case 'ArrowLeft':
        case 'ArrowRight':
          var next = step(tops, top, e.key == 'ArrowLeft' ? -1 : 1);
          if (QuorvalePage.openMenu) QuorvalePage.openTop(next, true);
          else next.focus();
          break;
        case 'ArrowDown':
        case 'ArrowUp':
          if (!inMenu) {
            QuorvalePage.openTop(top, true);
          } else {
            var items = QuorvalePage.visibleItems(top.quorvaleMenu);
            step(items, focused, e.key == 'ArrowUp' ? -1 : 1).focus();
          }
          break;
        case 'Enter':
        case ' ':
          if (inMenu) QuorvalePage.choose(focused);
          else QuorvalePage.openTop(top, true);
          break;
        case 'Escape':
          if (QuorvalePage.openMenu) {
            QuorvalePage.closeMenus(true);
            top.focus();
          } else {
            focused.blur();
          }
          break;
        case 'F10':
          QuorvalePage.closeMenus(false);
          break;
        default:
          return;
      }
      e.preventDefault();
    },

    dropFirst: function(bar) {
      var tops = QuorvalePage.visibleItems(bar);
      if (tops.length) QuorvalePage.openTop(tops[0], true);
    },

    pageKeyUp: function(e) {
      if (e.key != 'Alt' || !QuorvalePage.altAlone || QuorvalePage.modals.length) return;
      QuorvalePage.altAlone = false;
      var bar = document.querySelector('.q-main .q-menubar');
      if (!bar) return;
      if (bar.contains(document.activeElement)) QuorvalePage.closeMenus(false);
      else QuorvalePage.dropFirst(bar);
      e.preventDefault();
    },

    // Modal boxes -------------------------------------------------------------------------

    // The keys of the box on top, wherever the focus is: Enter presses its default button, Esc
    // tells the program, which decides whether the box closes.
    modalKey: function(e) {
      var frame = QuorvalePage.elements[QuorvalePage.activeFrame()];
      if (e.key == 'Escape') {
        e.preventDefault();
        QuorvalePage.post(QuorvalePage.Cancel, frame.quorvaleId, frame.quorvaleId);
      } else if (e.key == 'Enter' && !(e.target.tagName == 'BUTTON' && frame.contains(e.target))) {
        var button = frame.querySelector('.q-default');
        e.preventDefault();
        if (button) button.click();
      }
    },

    newFrame: function(extraClass) {
      var frame = document.createElement('div');
      frame.className = 'q-frame' + (extraClass ? ' ' + extraClass : '');
      var titleBar = document.createElement('div');
      titleBar.className = 'q-titlebar';
      var title = document.createElement('span');
      title.className = 'q-title';
      var closeBox = document.createElement('button');
      closeBox.className = 'q-closebox';
      closeBox.tabIndex = -1;
      closeBox.textContent = '\u00d7';
      closeBox.title = 'Закрыть';
      titleBar.appendChild(title);
      titleBar.appendChild(closeBox);
      var client = document.createElement('div');
      client.className = 'q-client';
      frame.appendChild(titleBar);
      frame.appendChild(client);
      frame.quorvaleTitle = title;
      frame.quorvaleClient = client;
      var id = QuorvalePage.add(frame);
      frame.quorvaleCloseBox = QuorvalePage.add(closeBox);
      closeBox.addEventListener('click', function() { QuorvalePage.post(QuorvalePage.CloseBox, id, id); });
      QuorvalePage.draggable(frame, titleBar);
      return frame;
    },

    // The caption bar moves its box, as a window's title bar does.
    draggable: function(frame, bar) {
      bar.addEventListener('pointerdown', function(e) {
        var dialog = frame.parentElement;
        if (e.target !== bar && e.target !== frame.quorvaleTitle) return;
        if (!dialog || dialog.tagName != 'DIALOG') return;
        var box = dialog.getBoundingClientRect();
        var dx = e.clientX - box.left, dy = e.clientY - box.top;
        bar.setPointerCapture(e.pointerId);
        var move = function(m) { QuorvalePage.place(dialog, m.clientX - dx, m.clientY - dy); };
        var up = function() {
          bar.removeEventListener('pointermove', move);
          bar.removeEventListener('pointerup', up);
        };
        bar.addEventListener('pointermove', move);
        bar.addEventListener('pointerup', up);
      });
    },

    place: function(dialog, x, y) {
      dialog.classList.add('q-placed');
      dialog.style.left = Math.round(x) + 'px';
      dialog.style.top = Math.round(y) + 'px';
    },

    // Shows the frame in a modal <dialog>: the page beneath takes no input until it closes.
    // Esc never closes it by itself; the program hears of it and decides.
    openModal: function(frame) {
      var dialog = frame.quorvaleDialog;
      if (!dialog) {
        dialog = document.createElement('dialog');
        dialog.className = 'q-dialog';
        dialog.addEventListener('cancel', function(e) { e.preventDefault(); });
        // Closed by the browser rather than by the program: as its close box would be.
        dialog.addEventListener('close', function() {
          if (QuorvalePage.modals.indexOf(frame.quorvaleId) < 0) return;
          QuorvalePage.modals = QuorvalePage.modals.filter(function(id) { return id !== frame.quorvaleId; });
          QuorvalePage.post(QuorvalePage.CloseBox, frame.quorvaleId, frame.quorvaleId);
        });
        // A press outside the box lands on its backdrop, which would take the focus away.
        dialog.addEventListener('mousedown', function(e) {
          if (e.target === dialog) e.preventDefault();
        });
        frame.quorvaleDialog = dialog;
        document.body.appendChild(dialog);
      }
      dialog.appendChild(frame);
      var button = frame.querySelector('.q-default');
      dialog.showModal();
      if (button) button.focus();
      QuorvalePage.modals.push(frame.quorvaleId);
      QuorvalePage.closeMenus(false);
      QuorvalePage.activate();
    },

    closeModal: function(frame) {
      var dialog = frame.quorvaleDialog;
      if (!dialog || !dialog.open) return;
      var box = dialog.getBoundingClientRect();
      // Shown again, it comes back where it was left.
      QuorvalePage.place(dialog, box.left, box.top);
      QuorvalePage.modals = QuorvalePage.modals.filter(function(id) { return id !== frame.quorvaleId; });
      dialog.close();
      QuorvalePage.activate();
    },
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

  quorvale_device_pixel_ratio: function() { return window.devicePixelRatio || 1; },

  quorvale_remove__deps: ['$QuorvalePage'],
  quorvale_remove: function(id) {
    var element = QuorvalePage.elements[id];
    if (!element) return;
    if (element.quorvaleDialog) {
      QuorvalePage.closeModal(element);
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

  // Forms ---------------------------------------------------------------------------------

  quorvale_form_create__deps: ['$QuorvalePage'],
  quorvale_form_create: function() { return QuorvalePage.newFrame('').quorvaleId; },

  quorvale_form_set_caption__deps: ['$QuorvalePage'],
  quorvale_form_set_caption: function(id, caption) {
    var frame = QuorvalePage.frame(id);
    frame.quorvaleTitle.textContent = UTF8ToString(caption);
    if (QuorvalePage.mainFrame === id) document.title = frame.quorvaleTitle.textContent;
  },

  quorvale_form_set_client_size__deps: ['$QuorvalePage'],
  quorvale_form_set_client_size: function(id, width, height) {
    var client = QuorvalePage.frame(id).quorvaleClient;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
  },

  quorvale_form_set_color__deps: ['$QuorvalePage'],
  // A system colour (its top byte set) leaves the frame's own face from the style sheet.
  quorvale_form_set_color: function(id, rgb) {
    var face = (rgb >>> 24) ? '' : '#' + ((rgb & 0xFFFFFF) | 0x1000000).toString(16).slice(1);
    QuorvalePage.frame(id).quorvaleClient.style.background = face;
  },

  // The main window: the page's own, at its top left, captioned by the page title.
  quorvale_form_show_main__deps: ['$QuorvalePage'],
  quorvale_form_show_main: function(id) {
    var frame = QuorvalePage.frame(id);
    frame.classList.add('q-main');
    frame.classList.remove('q-hidden');
    if (frame.parentElement !== document.body) document.body.appendChild(frame);
    QuorvalePage.mainFrame = id;
    document.title = frame.quorvaleTitle.textContent;
    QuorvalePage.activate();
  },

  quorvale_form_hide_main__deps: ['$QuorvalePage'],
  quorvale_form_hide_main: function(id) {
    QuorvalePage.frame(id).classList.add('q-hidden');
    QuorvalePage.closeMenus(false);
  },

  quorvale_form_open_modal__deps: ['$QuorvalePage'],
  quorvale_form_open_modal: function(id) { QuorvalePage.openModal(QuorvalePage.frame(id)); },

  quorvale_form_close_modal__deps: ['$QuorvalePage'],
  quorvale_form_close_modal: function(id) { QuorvalePage.closeModal(QuorvalePage.frame(id)); },

  // The box's place on the page, as two 16-bit halves: x in the high one.
  quorvale_form_position__deps: ['$QuorvalePage'],
  quorvale_form_position: function(id) {
    var frame = QuorvalePage.frame(id);
    var box = (frame.quorvaleDialog || frame).getBoundingClientRect();
    return (Math.round(box.left) << 16) | (Math.round(box.top) & 0xffff);
  },

  quorvale_form_move__deps: ['$QuorvalePage'],
  quorvale_form_move: function(id, x, y) {
    var frame = QuorvalePage.frame(id);
    if (frame.quorvaleDialog) QuorvalePage.place(frame.quorvaleDialog, x, y);
  },

  // The page after the main window has closed: it says so and offers a new start.
  quorvale_show_ended__deps: ['$QuorvalePage'],
  quorvale_show_ended: function(title) {
    var ended = document.createElement('div');
    ended.className = 'q-ended';
    var text = document.createElement('p');
    text.textContent = 'Игра окончена.';
    var again = document.createElement('button');
    again.textContent = 'Начать снова';
    again.addEventListener('click', function() { location.reload(); });
    ended.appendChild(text);
    ended.appendChild(again);
    document.body.appendChild(ended);
    document.title = UTF8ToString(title);
    again.focus();
  },

  // Menus ---------------------------------------------------------------------------------

  quorvale_menu_bar_create__deps: ['$QuorvalePage'],
  quorvale_menu_bar_create: function() {
    var bar = document.createElement('div');
    bar.className = 'q-menubar';
    bar.setAttribute('role', 'menubar');
    return QuorvalePage.add(bar);
  },

  quorvale_menu_item_create__deps: ['$QuorvalePage'],
  quorvale_menu_item_create: function() {
    var item = document.createElement('div');
    item.className = 'q-item';
    item.tabIndex = -1;
    item.setAttribute('role', 'menuitem');
    var check = document.createElement('span');
    check.className = 'q-check';
    var caption = document.createElement('span');
    caption.className = 'q-caption';
    item.appendChild(check);
    item.appendChild(caption);
    item.quorvaleCaption = caption;
    // A press on a title opens or closes its menu; a click on an item chooses it.
    item.addEventListener('mousedown', function(e) {
      e.preventDefault();
      e.stopPropagation();
      if (e.button !== 0 || !QuorvalePage.onBar(item) || !item.quorvaleMenu) return;
      if (QuorvalePage.openMenu === item) QuorvalePage.closeMenus(false);
      else QuorvalePage.openTop(item, false);
    });
    item.addEventListener('click', function(e) {
      e.stopPropagation();
      if (e.button !== 0 || item.quorvaleMenu || item.classList.contains('q-separator')) return;
      QuorvalePage.choose(item);
    });
    // With a menu open, the pointer moving over another title opens that one instead.
    item.addEventListener('mouseenter', function() {
      if (!QuorvalePage.onBar(item)) item.focus();
      else if (QuorvalePage.openMenu && QuorvalePage.openMenu !== item && item.quorvaleMenu)
        QuorvalePage.openTop(item, false);
    });
    return QuorvalePage.add(item);
  },

  quorvale_menu_add__deps: ['$QuorvalePage'],
  quorvale_menu_add: function(parentId, itemId) {
    var parent = QuorvalePage.elements[parentId];
    var item = QuorvalePage.elements[itemId];
    if (parent.classList.contains('q-menubar')) {
      parent.appendChild(item);
      return;
    }
    if (!parent.quorvaleMenu) {
      var menu = document.createElement('div');
      menu.className = 'q-menu';
      menu.setAttribute('role', 'menu');
      parent.appendChild(menu);
      parent.quorvaleMenu = menu;
      parent.setAttribute('aria-haspopup', 'true');
    }
    parent.quorvaleMenu.appendChild(item);
  },

  quorvale_menu_item_set_caption__deps: ['$QuorvalePage'],
  quorvale_menu_item_set_caption: function(id, caption) {
    var item = QuorvalePage.elements[id];
    var text = UTF8ToString(caption);
    item.quorvaleCaption.textContent = text;
    var separator = text == '-';
    item.classList.toggle('q-separator', separator);
    item.setAttribute('role', separator ? 'separator' : item.classList.contains('q-checked') ? 'menuitemcheckbox' : 'menuitem');
  },

  quorvale_menu_item_set_checked__deps: ['$QuorvalePage'],
  quorvale_menu_item_set_checked: function(id, checked) {
    var item = QuorvalePage.elements[id];
    item.classList.toggle('q-checked', !!checked);
    if (checked) item.setAttribute('role', 'menuitemcheckbox');
    if (item.getAttribute('role') == 'menuitemcheckbox') item.setAttribute('aria-checked', checked ? 'true' : 'false');
  },

  quorvale_form_set_menu__deps: ['$QuorvalePage'],
  quorvale_form_set_menu: function(formId, barId) {
    var frame = QuorvalePage.frame(formId);
    frame.insertBefore(QuorvalePage.elements[barId], frame.quorvaleClient);
  },

  // Controls ------------------------------------------------------------------------------

  quorvale_image_create__deps: ['$QuorvalePage'],
  quorvale_image_create: function(formId) {
    var box = document.createElement('div');
    box.className = 'q-image';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(box);
    var id = QuorvalePage.add(box);
    var at = function(e) {
      var rect = box.getBoundingClientRect();
      return [Math.floor(e.clientX - rect.left), Math.floor(e.clientY - rect.top)];
    };
    box.addEventListener('mousedown', function(e) {
      var p = at(e);
      var shift = QuorvalePage.shiftOf(e) | (e.detail == 2 ? 64 : 0);
      QuorvalePage.post(QuorvalePage.MouseDown, id, formId, QuorvalePage.buttonOf(e), p[0], p[1], shift);
      e.preventDefault();
    });
    box.addEventListener('mousemove', function(e) {
      var p = at(e);
      var queue = QuorvalePage.queue;
      var last = queue[queue.length - 1];
      // Moves that the program has not taken yet are worth only their last place.
      if (last && last[0] == QuorvalePage.MouseMove && last[1] == id) queue.pop();
      QuorvalePage.post(QuorvalePage.MouseMove, id, formId, 0, p[0], p[1], QuorvalePage.shiftOf(e));
    });
    box.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    return id;
  },

  quorvale_image_fill_client__deps: ['$QuorvalePage'],
  quorvale_image_fill_client: function(id, fill) {
    var style = QuorvalePage.elements[id].style;
    if (fill) {
      style.left = style.top = '0';
      style.width = style.height = '100%';
    }
  },

  quorvale_image_set_cursor__deps: ['$QuorvalePage'],
  quorvale_image_set_cursor: function(id, cursor) {
    QuorvalePage.elements[id].style.cursor = ['', 'pointer', 'crosshair'][cursor] || '';
  },

  // The canvas holds the device pixels; its size on the page is the logical one.
  quorvale_image_create_canvas__deps: ['$QuorvalePage'],
  quorvale_image_create_canvas: function(id, width, height, deviceWidth, deviceHeight) {
    var box = QuorvalePage.elements[id];
    var canvas = document.createElement('canvas');
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    box.insertBefore(canvas, box.firstChild);
    box.quorvaleCanvas = canvas;
    box.quorvalePixels = new ImageData(deviceWidth, deviceHeight);
  },

  // Copies the canvas's 0xFFRRGGBB words to the screen as the RGBA bytes that it takes.
  quorvale_image_paint__deps: ['$QuorvalePage'],
  quorvale_image_paint: function(id, bits) {
    var box = QuorvalePage.elements[id];
    var pixels = box.quorvalePixels;
    var count = pixels.width * pixels.height;
    var source = HEAPU32.subarray(bits >> 2, (bits >> 2) + count);
    var target = new Uint32Array(pixels.data.buffer);
    for (var i = 0; i < count; i++) {
      var word = source[i];
      target[i] = (word & 0xff00ff00) | ((word >>> 16) & 0xff) | ((word & 0xff) << 16);
    }
    box.quorvaleCanvas.getContext('2d').putImageData(pixels, 0, 0);
  },

  quorvale_image_load_picture__deps: ['$QuorvalePage'],
  quorvale_image_load_picture: function(id, name) {
    var url = QuorvalePage.pictureUrl(UTF8ToString(name));
    if (!url) return;
    var box = QuorvalePage.elements[id];
    var picture = document.createElement('img');
    picture.src = url;
    picture.draggable = false;
    if (box.quorvaleCanvas) box.quorvaleCanvas.remove();
    box.appendChild(picture);
  },

  // The page's icon in the browser's tab.
  quorvale_set_icon__deps: ['$QuorvalePage'],
  quorvale_set_icon: function(name) {
    var url = QuorvalePage.pictureUrl(UTF8ToString(name));
    if (!url) return;
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = url;
    document.head.appendChild(link);
  },

  quorvale_label_create__deps: ['$QuorvalePage'],
  quorvale_label_create: function(formId) {
    var label = document.createElement('div');
    label.className = 'q-label';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(label);
    return QuorvalePage.add(label);
  },

  quorvale_set_text__deps: ['$QuorvalePage'],
  quorvale_set_text: function(id, text) { QuorvalePage.elements[id].textContent = UTF8ToString(text); },

  quorvale_button_create__deps: ['$QuorvalePage'],
  quorvale_button_create: function(formId) {
    var button = document.createElement('button');
    button.className = 'q-button';
    button.type = 'button';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(button);
    var id = QuorvalePage.add(button);
    button.addEventListener('click', function() { QuorvalePage.post(QuorvalePage.Press, id, formId); });
    return id;
  },

  quorvale_button_set_default__deps: ['$QuorvalePage'],
  quorvale_button_set_default: function(id, isDefault) {
    QuorvalePage.elements[id].classList.toggle('q-default', !!isDefault);
  },

  // A message box: its frame, captioned, with the text and one default "OK" button, whose
  // press is told as the frame's own.
  quorvale_message_create__deps: ['$QuorvalePage'],
  quorvale_message_create: function(caption, text) {
    var frame = QuorvalePage.newFrame('q-message');
    frame.quorvaleTitle.textContent = UTF8ToString(caption);
    var paragraph = document.createElement('p');
    paragraph.className = 'q-text';
    paragraph.textContent = UTF8ToString(text);
    var button = document.createElement('button');
    button.className = 'q-button q-default';
    button.type = 'button';
    button.textContent = 'OK';
    frame.quorvaleClient.appendChild(paragraph);
    frame.quorvaleClient.appendChild(button);
    var id = frame.quorvaleId;
    QuorvalePage.add(button);
    button.addEventListener('click', function() { QuorvalePage.post(QuorvalePage.Press, id, id); });
    return id;
  },
});
