// Menus, for the browser front end's page: the menu bar, its drop-down menus and their items,
// worked by mouse and by keyboard as on the desktop, and read by a screen reader through their
// ARIA roles: menubar, menu, menuitem, menuitemcheckbox with its checked state, separator. The
// bar is one stop in the page's tab order, held by the title the keyboard was last on (a roving
// tabindex).

mergeInto(LibraryManager.library, {
  $QuorvaleMenus__deps: ['$QuorvalePage'],
  $QuorvaleMenus__postset: 'QuorvaleMenus.init();',
  $QuorvaleMenus: {
    openMenu: null,
    altAlone: false,

    init: function() {
      if (typeof document == 'undefined') return;
      // A press anywhere but in an open menu closes it, as on the desktop.
      document.addEventListener('mousedown', function(e) {
        if (QuorvaleMenus.openMenu && !e.target.closest('.q-menubar')) QuorvaleMenus.closeMenus(false);
      }, true);
      QuorvalePage.menuKey = QuorvaleMenus.pageKey;
      document.addEventListener('keyup', QuorvaleMenus.pageKeyUp, true);
      // The focus gone from the bar takes its menu up.
      document.addEventListener('focusout', function(e) {
        var bar = e.target.closest('.q-menubar');
        var staying = bar && e.relatedTarget && bar.contains(e.relatedTarget);
        if (bar && QuorvaleMenus.openMenu && !staying) QuorvaleMenus.closeMenus(true);
      });
    },

    // A caption of "-" makes a separator: it has no checked state, and takes no focus, which
    // would make it a splitter to a screen reader.
    setRole: function(item) {
      var separator = item.quorvaleCaption.textContent == '-';
      item.classList.toggle('q-separator', separator);
      var check = !separator && item.quorvaleCheckItem;
      item.setAttribute('role', separator ? 'separator' : check ? 'menuitemcheckbox' : 'menuitem');
      if (separator) item.removeAttribute('tabindex');
      else if (!item.hasAttribute('tabindex')) item.tabIndex = -1;
      if (check) item.setAttribute('aria-checked', item.classList.contains('q-checked') ? 'true' : 'false');
      else item.removeAttribute('aria-checked');
    },

    // The bar's tab stop goes to the title, off the others; with none given, it stays where it
    // is while that title is shown, else goes to the first title shown. The first title tells a
    // screen reader that F10 goes to it.
    rove: function(bar, title) {
      var tops = QuorvaleMenus.visibleItems(bar);
      if (!title) title = tops.find(function(top) { return top.tabIndex === 0; }) || tops[0];
      Array.prototype.forEach.call(bar.children, function(item) {
        if (!item.classList.contains('q-item')) return;
        item.tabIndex = item === title ? 0 : -1;
        if (item === tops[0]) item.setAttribute('aria-keyshortcuts', 'F10');
        else item.removeAttribute('aria-keyshortcuts');
      });
    },

    // The title takes the keyboard's focus, and the bar's tab stop with it.
    select: function(title) {
      QuorvaleMenus.rove(title.parentElement, title);
      title.focus();
    },

    onBar: function(item) { return !!item.parentElement && item.parentElement.classList.contains('q-menubar'); },

    visibleItems: function(container) {
      return Array.prototype.filter.call(container.children, function(item) {
        return item.classList.contains('q-item') && !item.classList.contains('q-hidden') &&
          !item.classList.contains('q-separator');
      });
    },

    // The title of the menu that is down, or null; the menu drops below its title.
    setOpen: function(top) {
      var open = QuorvaleMenus.openMenu;
      var mark = function(title, isOpen) {
        title.classList.toggle('q-open', isOpen);
        title.setAttribute('aria-expanded', isOpen ? 'true' : 'false');
        if (title.quorvaleMenu) title.quorvaleMenu.classList.toggle('q-open', isOpen);
      };
      if (open && open !== top) mark(open, false);
      QuorvaleMenus.openMenu = top;
      if (top) {
        if (top.quorvaleMenu && QuorvaleMenus.onBar(top)) top.quorvaleMenu.style.left = top.offsetLeft + 'px';
        mark(top, true);
      }
    },

    // A title's menu lies beside it in the bar, its own to a screen reader, so that the title's
    // content, and so its name, is its caption alone; an item's menu inside its item. Until the
    // title or item has its place, its menu waits with it, off the page.
    placeMenu: function(title) {
      var menu = title.quorvaleMenu;
      if (!menu || !title.parentElement || menu.parentElement) return;
      if (QuorvaleMenus.onBar(title)) {
        title.after(menu);
        title.setAttribute('aria-owns', menu.id);
      } else {
        title.appendChild(menu);
      }
    },

    closeMenus: function(keepFocus) {
      QuorvaleMenus.setOpen(null);
      if (!keepFocus && document.activeElement && document.activeElement.closest('.q-menubar'))
        document.activeElement.blur();
    },

    openTop: function(top, focusFirst) {
      QuorvaleMenus.setOpen(top);
      var items = top.quorvaleMenu ? QuorvaleMenus.visibleItems(top.quorvaleMenu) : [];
      QuorvaleMenus.rove(top.parentElement, top);
      if (focusFirst && items.length) items[0].focus();
      else top.focus();
    },

    choose: function(item) {
      QuorvaleMenus.closeMenus(false);
      QuorvalePage.post(QuorvaleConstants.TKind.Choose, item.quorvaleId, QuorvalePage.frameOf(item));
    },

    topOf: function(element) {
      var item = element.closest('.q-item');
      while (item && item.parentElement && !item.parentElement.classList.contains('q-menubar'))
        item = item.parentElement.closest('.q-menu').quorvaleTitle;
      return item;
    },

    // F10, or Alt pressed and released alone, selects the first title as the desktop's menu
    // bar does, without dropping its menu; the arrows, Enter, Space and Esc work the menus, and
    // Tab leaves them for the next stop of the page.
    pageKey: function(e) {
      var bar = document.querySelector('.q-main .q-menubar');
      if (!bar) return;
      QuorvaleMenus.altAlone = e.key == 'Alt';
      var focused = document.activeElement;
      var inBar = focused && bar.contains(focused);
      if (e.key == 'F10' && !e.shiftKey && !inBar) {
        QuorvaleMenus.selectFirst(bar);
        e.preventDefault();
        return;
      }
      if (!inBar) return;
      var top = QuorvaleMenus.topOf(focused);
      var inMenu = focused !== top;
      var tops = QuorvaleMenus.visibleItems(bar);
      var step = function(list, from, by) { return list[(list.indexOf(from) + by + list.length) % list.length]; };
      switch (e.key) {
        case 'ArrowLeft':
        case 'ArrowRight':
          var next = step(tops, top, e.key == 'ArrowLeft' ? -1 : 1);
          if (QuorvaleMenus.openMenu) QuorvaleMenus.openTop(next, true);
          else QuorvaleMenus.select(next);
          break;
        case 'ArrowDown':
        case 'ArrowUp':
          if (!inMenu) {
            QuorvaleMenus.openTop(top, true);
          } else {
            var items = QuorvaleMenus.visibleItems(top.quorvaleMenu);
            step(items, focused, e.key == 'ArrowUp' ? -1 : 1).focus();
          }
          break;
        case 'Enter':
        case ' ':
          if (inMenu) QuorvaleMenus.choose(focused);
          else QuorvaleMenus.openTop(top, true);
          break;
        case 'Escape':
          if (QuorvaleMenus.openMenu) {
            QuorvaleMenus.closeMenus(true);
            top.focus();
          } else {
            focused.blur();
          }
          break;
        case 'F10':
          QuorvaleMenus.closeMenus(false);
          break;
        // From inside a menu, from its title: the page's next stop is the bar's next.
        case 'Tab':
          QuorvaleMenus.closeMenus(true);
          top.focus();
          return;
        default:
          return;
      }
      e.preventDefault();
    },

    selectFirst: function(bar) {
      var tops = QuorvaleMenus.visibleItems(bar);
      if (tops.length) QuorvaleMenus.select(tops[0]);
    },

    pageKeyUp: function(e) {
      if (e.key != 'Alt' || !QuorvaleMenus.altAlone || QuorvalePage.modals.length) return;
      QuorvaleMenus.altAlone = false;
      var bar = document.querySelector('.q-main .q-menubar');
      if (!bar) return;
      if (bar.contains(document.activeElement)) QuorvaleMenus.closeMenus(false);
      else QuorvaleMenus.selectFirst(bar);
      e.preventDefault();
    },
  },

  quorvale_menu_bar_create__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_menu_bar_create: function() {
    var bar = QuorvalePage.take('.q-menubar');
    if (!bar) {
      bar = document.createElement('div');
      bar.className = 'q-menubar';
      bar.setAttribute('role', 'menubar');
    }
    return QuorvalePage.add(bar);
  },

  // A title of the menu bar that the page's markup carries is taken by its caption.
  quorvale_menu_item_create__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_menu_item_create: function(text) {
    var item = QuorvalePage.take('.q-menubar > .q-item', UTF8ToString(text));
    if (!item) {
      item = document.createElement('div');
      item.className = 'q-item';
      item.tabIndex = -1;
      item.setAttribute('role', 'menuitem');
      // The mark is told by the checked state, not read as part of the name.
      item.innerHTML = '<span class="q-check" aria-hidden="true"></span><span class="q-caption"></span>';
    }
    var caption = item.querySelector('.q-caption');
    item.quorvaleCaption = caption;
    // A press on a title opens or closes its menu; a click on an item chooses it.
    item.addEventListener('mousedown', function(e) {
      e.preventDefault();
      e.stopPropagation();
      if (e.button !== 0 || !QuorvaleMenus.onBar(item) || !item.quorvaleMenu) return;
      if (QuorvaleMenus.openMenu === item) QuorvaleMenus.closeMenus(false);
      else QuorvaleMenus.openTop(item, false);
    });
    item.addEventListener('click', function(e) {
      e.stopPropagation();
      if (e.button !== 0 || item.quorvaleMenu || item.classList.contains('q-separator')) return;
      QuorvaleMenus.choose(item);
    });
    // The pointer moving over an item highlights it; with a menu open, moving over another title
    // opens that one instead. A pointer that stays where it was, under a menu the keyboard
    // dropped, moves nothing: the browser's own moves that follow a change of the page's layout
    // carry no movement.
    item.addEventListener('mousemove', function(e) {
      if (!e.movementX && !e.movementY) return;
      if (!QuorvaleMenus.onBar(item)) {
        if (document.activeElement !== item) item.focus();
      } else if (QuorvaleMenus.openMenu && QuorvaleMenus.openMenu !== item && item.quorvaleMenu) {
        QuorvaleMenus.openTop(item, false);
      }
    });
    var id = QuorvalePage.add(item);
    caption.id = 'q-caption-' + id;
    return id;
  },

  quorvale_menu_add__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_menu_add: function(parentId, itemId) {
    var parent = QuorvalePage.elements[parentId];
    var item = QuorvalePage.elements[itemId];
    if (parent.classList.contains('q-menubar')) {
      // A title taken from the markup is in its place already.
      if (item.parentElement !== parent) parent.appendChild(item);
      QuorvaleMenus.placeMenu(item);
      QuorvaleMenus.rove(parent);
      return;
    }
    if (!parent.quorvaleMenu) {
      var menu = document.createElement('div');
      menu.className = 'q-menu';
      menu.id = 'q-menu-' + parentId;
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-labelledby', parent.quorvaleCaption.id);
      menu.quorvaleTitle = parent;
      parent.quorvaleMenu = menu;
      parent.setAttribute('aria-labelledby', parent.quorvaleCaption.id);
      parent.setAttribute('aria-haspopup', 'menu');
      parent.setAttribute('aria-expanded', 'false');
      QuorvaleMenus.placeMenu(parent);
    }
    parent.quorvaleMenu.appendChild(item);
    QuorvaleMenus.placeMenu(item);
  },

  quorvale_menu_item_set_caption__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_menu_item_set_caption: function(id, caption) {
    var item = QuorvalePage.elements[id];
    item.quorvaleCaption.textContent = UTF8ToString(caption);
    QuorvaleMenus.setRole(item);
  },

  // Once its mark has been set, either way, the item is a check item.
  quorvale_menu_item_set_checked__deps: ['$QuorvalePage', '$QuorvaleMenus'],
  quorvale_menu_item_set_checked: function(id, checked) {
    var item = QuorvalePage.elements[id];
    item.classList.toggle('q-checked', !!checked);
    item.quorvaleCheckItem = true;
    QuorvaleMenus.setRole(item);
  },

  quorvale_form_set_menu__deps: ['$QuorvalePage'],
  quorvale_form_set_menu: function(formId, barId) {
    var frame = QuorvalePage.frame(formId);
    var bar = QuorvalePage.elements[barId];
    // A menu bar taken from the markup is in its place already.
    if (bar.nextElementSibling !== frame.quorvaleClient) frame.insertBefore(bar, frame.quorvaleClient);
  },
});
