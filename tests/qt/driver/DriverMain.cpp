#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Application.h"
#include "Unit1.h"

// One application object for the whole program, as in the game itself. The windows live on
// the offscreen platform unless the caller chose another, also when CTest lists the tests.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string runtimeDir = "/tmp/quorvale-ui-tests-XXXXXX";
  const bool ownRuntimeDir = getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeDir.data()) != nullptr;
  if (ownRuntimeDir) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  int result = 0;
  {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(GameTitle);
    result = RUN_ALL_TESTS();
  }
  if (ownRuntimeDir) std::filesystem::remove_all(runtimeDir);
  return result;
}
