#include <gtest/gtest.h>

#include "Application.h"
#include "Unit1.h"
#include "WinApi.h"

// One application object for the whole program, as in the game itself. The window tests share
// one desktop, where one window at a time is active, so the test programs that the test runner
// starts side by side take turns: each waits for the others' windows to be gone.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const bool listing = GTEST_FLAG_GET(list_tests);
  const HANDLE turn = listing ? nullptr : CreateMutexW(nullptr, FALSE, L"QuorvaleWindowTests");
  if (turn != nullptr) WaitForSingleObject(turn, INFINITE);
  int result = 0;
  {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(GameTitle);
    result = RUN_ALL_TESTS();
  }
  if (turn != nullptr) {
    ReleaseMutex(turn);
    CloseHandle(turn);
  }
  return result;
}
