/*
 * A message hook on the calling thread keeps one flag, set by key presses and cleared by pointer
 * presses, which LastInputWasKey reads back.
 */
#include "InputModality.h"

#include "WinApi.h"

namespace {

HHOOK Hook = nullptr;
bool LastWasKey = false;

// Sees each message as a loop takes it from the queue; it only notes, and changes none.
LRESULT CALLBACK Taken(int code, WPARAM removal, LPARAM message) {
  // A message only peeked at with PM_NOREMOVE stays queued and counts once removed.
  if (code == HC_ACTION && removal == PM_REMOVE) {
    switch (reinterpret_cast<const MSG*>(message)->message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        LastWasKey = true;
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_XBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN:
      case WM_NCXBUTTONDOWN:
      case WM_POINTERDOWN:
        LastWasKey = false;
        break;
      default:
        break;
    }
  }
  return CallNextHookEx(Hook, code, removal, message);
}

}  // namespace

void WatchInputModality() {
  // Further calls keep the one hook; a failed install leaves Hook null, so the next call tries
  // again.
  if (Hook == nullptr) Hook = SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
}

bool LastInputWasKey() { return LastWasKey; }
