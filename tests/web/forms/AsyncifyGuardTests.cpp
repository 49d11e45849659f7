#include <gtest/gtest.h>

#include "Dialogs.h"

// Named as the drawing is, which the link leaves out of Asyncify's instrumentation
// (ASYNCIFY_REMOVE in platform/forms/web/CMakeLists.txt), and opening a box, which waits with
// the program's stack kept: a fault the page alone would show, its stack lost as the box waits.
// Outside any namespace, as the pattern names the function from its start.
static void DrawAndAsk() { ShowMessage("Поздравляем! Вы выиграли!"); }

// The window tests' programs are linked with Asyncify's assertions: a box opened beneath a
// function left out of its instrumentation stops the program there, as this test expects
// (tests/web/forms/CMakeLists.txt), so that a window test reaching such a path fails.
TEST(AsyncifyGuard, ABoxOpenedBeneathAFunctionLeftUninstrumentedStopsTheProgram) {
  // Called through a pointer the optimiser cannot see through: a function called once from one
  // place would be inlined into its caller, which Asyncify instruments, before Asyncify runs.
  void (*volatile draw)() = DrawAndAsk;
  draw();
  ADD_FAILURE() << "the box opened beneath DrawAndAsk without stopping the program";
}
