#pragma once

#include "WinApi.h"

// What the Win32 front end's own tests ask of the driver beyond the shared window tests.
namespace Driver {

// Runs the event loop until the window is the active and the foreground window, without making
// it so; false if it did not become it in time.
bool WaitUntilActive(HWND window);

// The dpi at which the window and its controls work: the form's, which follows the last change
// of scale it was told, or the screen's for a window that is not a form's.
UINT WorkingDpi(HWND window);

// Runs the event loop until the screen shows the client area of the top-level window as the
// window has painted it, in two looks one after the other; false if it did not in time. Under
// Wine the screen lags behind the window's painting, and a window shown or grown shortly
// before may take for a while the size that its window manager's late answers to its earlier
// requests name. Given a frame, in screen pixels, the window must have that frame, the one the
// program gave it; else one frame in both looks.
bool WaitUntilOnScreen(HWND window);
bool WaitUntilOnScreen(HWND window, const RECT& frame);

}  // namespace Driver
