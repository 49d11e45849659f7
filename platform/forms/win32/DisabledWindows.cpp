/*
 * Collects the thread's windows that can take input, disables them and remembers exactly those for
 * Enable.
 */
#include "DisabledWindows.h"

#include <algorithm>

namespace {

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
  // Windows that an outer modal one has already disabled are left out, so that the inner one does
  // not enable them too early.
  if (IsWindowVisible(window) && IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

void TDisabledWindows::DisableAllBut(std::initializer_list<HWND> kept) {
  Windows.clear();
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&Windows));
  Windows.erase(std::remove_if(Windows.begin(), Windows.end(),
                               [kept](HWND window) { return std::find(kept.begin(), kept.end(), window) != kept.end(); }),
                Windows.end());
  for (HWND window : Windows) EnableWindow(window, FALSE);
}

void TDisabledWindows::Enable() {
  // A window may have been destroyed while the modal one was up.
  for (HWND window : Windows)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  Windows.clear();
}
