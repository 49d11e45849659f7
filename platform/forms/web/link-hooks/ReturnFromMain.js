// main returns while the page's events keep the program alive (its stack is kept by Asyncify),
// and emscripten's exit then says so by throwing ExitStatus up to its own catch around main; V8
// takes a millisecond to build that throw at every start. An exit that keeps the runtime is a
// plain return here; the program calls no exit of its own, and any other error still throws.
Module['quit'] = function(status, toThrow) {
  if (!(toThrow instanceof ExitStatus)) throw toThrow;
};
