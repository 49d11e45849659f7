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

}  // namespace Driver
