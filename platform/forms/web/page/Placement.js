// The place of a window on the page, for the browser front end: centred in the viewport as a
// desktop centres it on the screen. Where the viewport is smaller than the window, as a phone's
// is, only the window's client area, the picture of the boards, is scaled down to fit: its
// caption and menu bar stay at their own size, to be read and hit. A plain script of the page,
// not of the program: the page's first frame places the window its markup carries with it,
// before the program has started, and the program places its windows with it after.
var QuorvalePlacement = {
  // The desktop kept around a window that had to be scaled down, in CSS pixels.
  margin: 4,

  // Centres the window, its client area scaled down to fit a smaller viewport; the client area's
  // top left falls on a whole device pixel, so that the surface's pixels are the screen's.
  // Returns the client area's scale.
  place: function(frame) {
    var client = frame.querySelector('.q-client');
    // Measured at its own size; a window never scaled is left as it is, not restyled.
    if (client.style.transform) client.style.transform = client.style.marginRight = client.style.marginBottom = '';
    // The page's own zoom scales the window as it scales the viewport's room for it.
    var zoom = frame.currentCSSZoom || 1;
    var roomWidth = document.documentElement.clientWidth / zoom;
    var roomHeight = document.documentElement.clientHeight / zoom;
    var width = frame.offsetWidth, height = frame.offsetHeight;
    var fit = 1;
    if (width > roomWidth || height > roomHeight) {
      var margin = 2 * QuorvalePlacement.margin;
      var around = {width: width - client.offsetWidth, height: height - client.offsetHeight};
      fit = Math.max(0.1, Math.min(1, (roomWidth - margin - around.width) / client.offsetWidth,
                                   (roomHeight - margin - around.height) / client.offsetHeight));
      if (fit < 1) {
        // The client area takes the room of its scaled picture, which the window fits around.
        client.style.transform = 'scale(' + fit + ')';
        client.style.marginRight = (fit - 1) * client.offsetWidth + 'px';
        client.style.marginBottom = (fit - 1) * client.offsetHeight + 'px';
        width = frame.offsetWidth;
        height = frame.offsetHeight;
      }
    }
    var ratio = (window.devicePixelRatio || 1) * zoom;
    var clientX = frame.clientLeft + client.offsetLeft;
    var clientY = frame.clientTop + client.offsetTop;
    var snap = function(v) { return Math.round(v * ratio) / ratio; };
    var left = snap((roomWidth - width) / 2 + clientX) - clientX;
    var top = snap((roomHeight - height) / 2 + clientY) - clientY;
    frame.style.transform = 'translate(' + left + 'px, ' + top + 'px)';
    return fit;
  },
};
