// The surface and its input, for the browser front end's page: an image control's canvas,
// painted from the program's pixels or showing a picture the page carries, and the presses
// and moves of the mouse on it.

mergeInto(LibraryManager.library, {
  $QuorvaleSurface__deps: ['$QuorvalePage'],
  $QuorvaleSurface: {
    // The keys and the buttons held (the DOM's buttons: 1 left, 2 right, 4 middle), as the
    // program's ss* flags or them.
    shiftOf: function(e) {
      var ss = QuorvaleConstants.TShiftState;
      return (e.shiftKey ? ss.ssShift : 0) | (e.altKey ? ss.ssAlt : 0) | (e.ctrlKey ? ss.ssCtrl : 0) |
             (e.buttons & 1 ? ss.ssLeft : 0) | (e.buttons & 2 ? ss.ssRight : 0) | (e.buttons & 4 ? ss.ssMiddle : 0);
    },

    // The program's button of the DOM's: 0 left, 1 middle, 2 right, and 3 and 4 for back and
    // forward, which are none of the program's: -1.
    buttonOf: function(e) {
      var mb = QuorvaleConstants.TMouseButton;
      return e.button >= 0 && e.button <= 2 ? [mb.mbLeft, mb.mbMiddle, mb.mbRight][e.button] : -1;
    },
  },

  quorvale_image_create__deps: ['$QuorvalePage', '$QuorvaleSurface'],
  quorvale_image_create: function(formId) {
    var box = document.createElement('div');
    box.className = 'q-image';
    QuorvalePage.frame(formId).quorvaleClient.appendChild(box);
    var id = QuorvalePage.add(box);
    // In logical pixels, also in a window scaled down to fit the page; a tap is a left press.
    var at = function(e) {
      var rect = box.getBoundingClientRect();
      var scale = rect.width / box.offsetWidth || 1;
      return [Math.floor((e.clientX - rect.left) / scale), Math.floor((e.clientY - rect.top) / scale)];
    };
    box.addEventListener('mousedown', function(e) {
      var button = QuorvaleSurface.buttonOf(e);
      e.preventDefault();
      if (button < 0) return;
      var p = at(e);
      var shift = QuorvaleSurface.shiftOf(e) | (e.detail == 2 ? QuorvaleConstants.TShiftState.ssDouble : 0);
      QuorvalePage.post(QuorvaleConstants.TKind.MouseDown, id, formId, button, p[0], p[1], shift);
    });
    box.addEventListener('mousemove', function(e) {
      var p = at(e);
      var queue = QuorvalePage.queue;
      var last = queue[queue.length - 1];
      // Moves that the program has not taken yet are worth only their last place.
      if (last && last[0] == QuorvaleConstants.TKind.MouseMove && last[1] == id) queue.pop();
      QuorvalePage.post(QuorvaleConstants.TKind.MouseMove, id, formId, 0, p[0], p[1], QuorvaleSurface.shiftOf(e));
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
    var cr = QuorvaleConstants.TCursor;
    QuorvalePage.elements[id].style.cursor = cursor == cr.crHandPoint ? 'pointer' : cursor == cr.crCross ? 'crosshair' : '';
  },

  // A picture, to a screen reader, named as the program names it; a surface with grids over it
  // is the group of its grids (page/Grids.js).
  quorvale_image_set_accessible_name__deps: ['$QuorvalePage'],
  quorvale_image_set_accessible_name: function(id, name) {
    var box = QuorvalePage.elements[id];
    box.setAttribute('role', box.quorvaleGridLayer ? 'group' : 'img');
    box.setAttribute('aria-label', UTF8ToString(name));
  },

  // The canvas holds the device pixels, ratio to a logical pixel; on the page it takes as many
  // of the screen's, each on one.
  quorvale_image_create_canvas__deps: ['$QuorvalePage'],
  quorvale_image_create_canvas: function(id, ratio, deviceWidth, deviceHeight) {
    var box = QuorvalePage.elements[id];
    var canvas = document.createElement('canvas');
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    canvas.style.width = deviceWidth / ratio + 'px';
    canvas.style.height = deviceHeight / ratio + 'px';
    // What it shows, a screen reader finds in the grids over it, or in the box's name.
    canvas.setAttribute('aria-hidden', 'true');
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

  // The picture, with the name a screen reader reads for it.
  quorvale_image_load_picture__deps: ['$QuorvalePage'],
  quorvale_image_load_picture: function(id, name, alt) {
    var url = QuorvalePage.pictureUrl(UTF8ToString(name));
    if (!url) return;
    var box = QuorvalePage.elements[id];
    var picture = document.createElement('img');
    picture.src = url;
    picture.alt = UTF8ToString(alt);
    picture.draggable = false;
    if (box.quorvaleCanvas) box.quorvaleCanvas.remove();
    box.appendChild(picture);
  },
});
