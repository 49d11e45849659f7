// main returns while the page's events keep the program alive (its stack is kept by Asyncify),
// and emscripten's exit then says so by throwing up to its own catch around main; V8 takes a
// millisecond to build that throw at every start. The page's program has no exit of its own,
// and main's return of 0 is a plain return here; an error, or any other status, still throws.
Module['quit'] = function(status, toThrow) {
  if (status !== 0) throw toThrow;
};
