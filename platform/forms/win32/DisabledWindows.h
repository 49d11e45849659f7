#pragma once

#include <initializer_list>
#include <vector>

#include "WinApi.h"

// The program's other windows while a modal one is up: a modal form or a message box disables
// every visible, enabled top-level window of the thread but those it keeps, and enables them
// again before it goes, so that the system gives the activation back to its owner rather than
// to another program.
class TDisabledWindows {
public:
  void DisableAllBut(std::initializer_list<HWND> kept);
  void Enable();

private:
  std::vector<HWND> Windows;
};
