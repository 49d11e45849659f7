#include <gtest/gtest.h>

#include "Application.h"
#include "Unit1.h"

// One application object for the whole program, as in the game itself.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  application.Initialize();
  application.SetTitle(GameTitle);
  return RUN_ALL_TESTS();
}
