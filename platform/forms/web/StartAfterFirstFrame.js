// Starts the program once the page has drawn its first frame, the window it carries: the
// program's script and module, carried compressed, are unpacked, compiled and run after it, so
// that the frame no longer waits for them. A page opened in the background draws no frame until
// it is shown, and starts at once.
(function() {
  function unpack(id) {
    var text = document.getElementById(id).textContent;
    var packed = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
                                       : Uint8Array.from(atob(text), function(c) { return c.charCodeAt(0); });
    return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }
  function start() {
    Promise.all([unpack('quorvale-module'), unpack('quorvale-program')]).then(function(parts) {
      window.Module = {wasmBinary: new Uint8Array(parts[0])};
      var program = document.createElement('script');
      program.textContent = new TextDecoder().decode(parts[1]);
      document.body.appendChild(program);
    });
  }
  if (document.visibilityState == 'hidden') start();
  else requestAnimationFrame(function() { setTimeout(start, 0); });
})();
