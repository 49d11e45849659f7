// The place of a window on the page, for the browser front end: centred in the viewport as a
// desktop centres it on the screen, and scaled down as a whole where the viewport is smaller
// than it, as a phone's is. A plain script of the page, not of the program: the page's first
// frame places the window its markup carries with it, before the program has started, and
// the program places its windows with it after.
var QuorvalePlacement = {
  // The desktop kept around a window that had to be scaled down, in CSS pixels.
  margin: 4,

  // Centres the window, scaled down to fit a smaller viewport; its client area's top left falls
  // on a whole device pixel, so that the surface's pixels are the screen's. Returns the scale.
  place: function(frame) {
    var room = document.documentElement;
    var width = frame.offsetWidth, height = frame.offsetHeight;
    var fit = 1;
    if (width > room.clientWidth || height > room.clientHeight) {
      var margin = 2 * QuorvalePlacement.margin;
      fit = Math.max(0.1, Math.min((room.clientWidth - margin) / width, (room.clientHeight - margin) / height));
    }
    var ratio = window.devicePixelRatio || 1;
    var client = frame.querySelector('.q-client');
    var clientX = (frame.clientLeft + client.offsetLeft) * fit;
    var clientY = (frame.clientTop + client.offsetTop) * fit;
    var snap = function(v) { return Math.round(v * ratio) / ratio; };
    var left = snap((room.clientWidth - width * fit) / 2 + clientX) - clientX;
    var top = snap((room.clientHeight - height * fit) / 2 + clientY) - clientY;
    frame.style.transform = 'translate(' + left + 'px, ' + top + 'px)' + (fit < 1 ? ' scale(' + fit + ')' : '');
    return fit;
  },
};
