#include <gtest/gtest.h>

#include <cstdio>

#include "GameProcess.h"
#include "WideText.h"

#include <objbase.h>

TGameProcess* Game = nullptr;

// boards_client PROGRAM: starts the game's program and plays it through MSAA. It takes its turn
// on the desktop with the window tests, one program's windows at a time, and expects the
// program to end with status 0 when its window closes.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (argc != 2) {
    std::fprintf(stderr, "usage: boards_client PROGRAM\n");
    return 2;
  }
  const HANDLE turn = CreateMutexW(nullptr, FALSE, L"QuorvaleWindowTests");
  WaitForSingleObject(turn, INFINITE);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int result = 0;
  {
    TGameProcess game(Wide(argv[1]));
    Game = &game;
    result = RUN_ALL_TESTS();
    Game = nullptr;
    if (const DWORD status = game.Close(); status != 0) {
      std::fprintf(stderr, "the program ended with status %lu\n", static_cast<unsigned long>(status));
      result = 1;
    }
  }
  CoUninitialize();
  ReleaseMutex(turn);
  CloseHandle(turn);
  return result;
}
