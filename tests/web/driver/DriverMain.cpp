#include <gtest/gtest.h>

#include "Application.h"
#include "Unit1.h"

extern "C" void quorvale_driver_exit(int code);

// One application object for the whole program, as in the game itself. The program runs in
// the page; its exit code goes to node (RunInPage.js).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(GameTitle);
    result = RUN_ALL_TESTS();
  }
  quorvale_driver_exit(result);
  return result;
}
