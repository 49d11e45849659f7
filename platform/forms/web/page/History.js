// The page's place in the browser's history, for the browser front end: Alt+Left, Alt+Right, a
// phone's back gesture and the browser's back button would take the page, and the game on it,
// away, as the mouse's back and forward buttons would (Window.js keeps those). The keys do
// nothing on the page. For the rest, from the player's first press or key on, the page keeps an
// entry of its own in the history above the one it was loaded as: going back lands on the page
// itself, still playing, which puts its entry back at once.

mergeInto(LibraryManager.library, {
  $QuorvaleHistory__postset: 'QuorvaleHistory.init();',
  $QuorvaleHistory: {
    init: function() {
      if (typeof document == 'undefined') return;
      document.addEventListener('keydown', function(e) {
        if (e.altKey && (e.key == 'ArrowLeft' || e.key == 'ArrowRight')) e.preventDefault();
      }, true);
      // Browsers skip, going back, an entry that a page added before its user acted on it.
      ['pointerdown', 'keydown'].forEach(function(type) { window.addEventListener(type, QuorvaleHistory.keep, true); });
      window.addEventListener('popstate', QuorvaleHistory.keep);
    },

    keep: function() {
      if (history.state && history.state.quorvaleKept) return;
      try {
        history.pushState({quorvaleKept: true}, '');
      } catch (e) {
        // A page of no origin of its own (a sandboxed frame) may not add to the history.
      }
    },
  },
});
