// Frames and boxes, for the browser front end's page: a form's frame with its caption bar and
// client area, the modal boxes that show a frame over the page, the message box, and the
// labels and buttons inside a frame. To a screen reader a box is a dialog named by its caption
// whose default button holds the focus, described by the words of the move that opened the box,
// then by the box's texts: so a screen reader says the box once, as it opens, and what the move
// did before the box's own text. Its frame is an application, as the page's window is, whose
// client area its caption names: Orca keeps to its focus mode in such a box and back out of it,
// and speaks each focus it is given there, where a focus that leaves the page behind a modal
// box, or a box that has gone, would go unspoken.

mergeInto(LibraryManager.library, {
  $QuorvaleBoxes__deps: ['$QuorvalePage', '$QuorvaleMenus', '$QuorvaleGrids'],
  $QuorvaleBoxes__postset: 'QuorvaleBoxes.init();',
  $QuorvaleBoxes: {
    init: function() {
      if (typeof document == 'undefined') return;
      QuorvalePage.boxKey = QuorvaleBoxes.modalKey;
    },

    // The keys of the box on top, wherever the focus is: Enter presses its default button, Esc
    // tells the program, which decides whether the box closes, and Tab and Shift+Tab go round
    // its buttons and its close box, never out of it.
    modalKey: function(e) {
      var frame = QuorvalePage.elements[QuorvalePage.activeFrame()];
      if (e.key == 'Tab') {
        e.preventDefault();
        QuorvaleBoxes.focusNext(frame, e.shiftKey ? -1 : 1);
      } else if (e.key == 'Escape') {
        e.preventDefault();
        QuorvalePage.post(QuorvaleConstants.TKind.Cancel, frame.quorvaleId, frame.quorvaleId);
      } else if (e.key == 'Enter' && !(e.target.tagName == 'BUTTON' && frame.contains(e.target))) {
        var button = frame.querySelector('.q-default');
        e.preventDefault();
        if (button) button.click();
      }
    },

    // The box's controls that take the focus, in the order they are shown: the close box in
    // its caption bar, then the buttons of its client area.
    focusNext: function(frame, by) {
      var stops = Array.prototype.filter.call(frame.querySelectorAll('button'), function(b) {
        return b.getClientRects().length > 0 && !b.disabled;
      });
      if (!stops.length) return;
      var at = stops.indexOf(document.activeElement);
      var next = at < 0 ? (by > 0 ? 0 : stops.length - 1) : (at + by + stops.length) % stops.length;
      stops[next].focus();
    },

    // A frame built anew, or for a form, the one the page's markup carries, if it is still
    // to be taken. A window of the page's own is captioned by its heading.
    newFrame: function(extraClass, heading) {
      var frame = extraClass ? null : QuorvalePage.take('.q-frame');
      if (!frame) {
        var title = heading ? 'h1' : 'span';
        frame = document.createElement('div');
        frame.className = 'q-frame' + (extraClass ? ' ' + extraClass : '');
        frame.innerHTML = '<div class="q-titlebar"><' + title + ' class="q-title"></' + title + '>' +
          '<button class="q-closebox" tabindex="-1">\u00d7</button></div><div class="q-client"></div>';
      }
      var title = frame.querySelector('.q-title');
      var closeBox = frame.querySelector('.q-closebox');
      closeBox.title = 'Закрыть';
      closeBox.setAttribute('aria-label', closeBox.title);
      frame.quorvaleTitle = title;
      frame.quorvaleClient = frame.querySelector('.q-client');
      var id = QuorvalePage.add(frame);
      title.id = 'q-title-' + id;
      closeBox.addEventListener('click', function() { QuorvalePage.post(QuorvaleConstants.TKind.CloseBox, id, id); });
      QuorvaleBoxes.draggable(frame, frame.querySelector('.q-titlebar'));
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
        var move = function(m) { QuorvaleBoxes.place(dialog, m.clientX - dx, m.clientY - dy); };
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
        dialog.setAttribute('aria-labelledby', frame.quorvaleTitle.id);
        frame.setAttribute('role', 'application');
        frame.quorvaleClient.setAttribute('role', 'group');
        frame.quorvaleClient.setAttribute('aria-labelledby', frame.quorvaleTitle.id);
        var words = document.createElement('p');
        words.className = 'q-words';
        words.id = 'q-words-' + frame.quorvaleId;
        dialog.appendChild(words);
        dialog.quorvaleWords = words;
        dialog.addEventListener('cancel', function(e) { e.preventDefault(); });
        // Closed by the browser rather than by the program: as its close box would be.
        dialog.addEventListener('close', function() {
          if (QuorvalePage.modals.indexOf(frame.quorvaleId) < 0) return;
          QuorvalePage.modals = QuorvalePage.modals.filter(function(id) { return id !== frame.quorvaleId; });
          QuorvalePage.post(QuorvaleConstants.TKind.CloseBox, frame.quorvaleId, frame.quorvaleId);
        });
        // A press outside the box lands on its backdrop, which would take the focus away.
        dialog.addEventListener('mousedown', function(e) {
          if (e.target === dialog) e.preventDefault();
        });
        frame.quorvaleDialog = dialog;
        document.body.appendChild(dialog);
      }
      dialog.appendChild(frame);
      dialog.quorvaleWords.textContent = QuorvaleGrids.wordsForBox();
      var button = frame.querySelector('.q-default');
      if (button) button.setAttribute('aria-describedby', QuorvaleBoxes.describers(dialog, frame).join(' '));
      dialog.showModal();
      if (button) button.focus();
      QuorvalePage.modals.push(frame.quorvaleId);
      QuorvaleMenus.closeMenus(false);
      QuorvalePage.activate();
    },

    // The ids of what describes the box's default button: the move's words, if any, then the
    // texts the box shows, in order.
    describers: function(dialog, frame) {
      var texts = Array.prototype.filter.call(frame.querySelectorAll('.q-text, .q-label'), function(text) {
        return text.textContent.trim() !== '';
      });
      var words = dialog.quorvaleWords.textContent ? [dialog.quorvaleWords] : [];
      return words.concat(texts).map(function(element) { return element.id; });
    },

    closeModal: function(frame) {
      var dialog = frame.quorvaleDialog;
      if (!dialog || !dialog.open) return;
      var box = dialog.getBoundingClientRect();
      // Shown again, it comes back where it was left.
      QuorvaleBoxes.place(dialog, box.left, box.top);
      QuorvalePage.modals = QuorvalePage.modals.filter(function(id) { return id !== frame.quorvaleId; });
      QuorvaleGrids.giveFocusBack(function() { dialog.close(); });
      QuorvalePage.activate();
    },
  },

  quorvale_form_create__deps: ['$QuorvaleBoxes'],
  quorvale_form_create: function() { return QuorvaleBoxes.newFrame('').quorvaleId; },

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
  quorvale_form_set_color: function(id, css) {
    QuorvalePage.frame(id).quorvaleClient.style.background = UTF8ToString(css);
  },

  quorvale_form_open_modal__deps: ['$QuorvalePage', '$QuorvaleBoxes'],
  quorvale_form_open_modal: function(id) { QuorvaleBoxes.openModal(QuorvalePage.frame(id)); },

  quorvale_form_close_modal__deps: ['$QuorvalePage', '$QuorvaleBoxes'],
  quorvale_form_close_modal: function(id) { QuorvaleBoxes.closeModal(QuorvalePage.frame(id)); },

  quorvale_label_create__deps: ['$QuorvalePage'],
  quorvale_label_create: function(formId) {
    var label = document.createElement('div');
    label.className = 'q-label';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(label);
    var id = QuorvalePage.add(label);
    label.id = 'q-label-' + id;
    return id;
  },

  quorvale_button_create__deps: ['$QuorvalePage'],
  quorvale_button_create: function(formId) {
    var button = document.createElement('button');
    button.className = 'q-button';
    button.type = 'button';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(button);
    var id = QuorvalePage.add(button);
    button.addEventListener('click', function() { QuorvalePage.post(QuorvaleConstants.TKind.Press, id, formId); });
    return id;
  },

  quorvale_button_set_default__deps: ['$QuorvalePage'],
  quorvale_button_set_default: function(id, isDefault) {
    QuorvalePage.elements[id].classList.toggle('q-default', !!isDefault);
  },

  // A message box: its frame, captioned, with the text and one default "OK" button, whose
  // press is told as the frame's own.
  quorvale_message_create__deps: ['$QuorvalePage', '$QuorvaleBoxes'],
  quorvale_message_create: function(caption, text) {
    var frame = QuorvaleBoxes.newFrame('q-message');
    frame.quorvaleTitle.textContent = UTF8ToString(caption);
    var paragraph = document.createElement('p');
    paragraph.className = 'q-text';
    paragraph.textContent = UTF8ToString(text);
    paragraph.id = 'q-text-' + frame.quorvaleId;
    var button = document.createElement('button');
    button.className = 'q-button q-default';
    button.type = 'button';
    button.textContent = 'OK';
    frame.quorvaleClient.appendChild(paragraph);
    frame.quorvaleClient.appendChild(button);
    var id = frame.quorvaleId;
    button.addEventListener('click', function() { QuorvalePage.post(QuorvaleConstants.TKind.Press, id, id); });
    return id;
  },
});
