// The program's arguments from the page's address, one after each '&' of its query:
// quorvale-steered-game.html?misses&diagonal runs it as `quorvale-steered-game misses diagonal`.
Module['arguments'] = location.search.slice(1).split('&').filter(Boolean).map(decodeURIComponent);
