// Compiles and starts the program's WebAssembly while the page's script runs, so that the
// window is built within the script's task: waiting for an asynchronous compilation, or for the
// fetch of the module's data: URL, costs the page a frame or two before anything is drawn, and
// the module is small. The module is the one the page hands over unpacked (Module.wasmBinary),
// else the one the script carries (SINGLE_FILE: emscripten names its data: URL wasmBinaryFile),
// decoded by the browser's own base64 decoder where it has one, else by emscripten's.
Module['instantiateWasm'] = function(imports, receiveInstance) {
  var bytes = wasmBinary;
  if (!bytes) {
    var base64 = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
    bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64) : tryParseAsDataURI(wasmBinaryFile);
  }
  var instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  receiveInstance(instance);
  return instance.exports;
};
