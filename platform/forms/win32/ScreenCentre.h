#pragma once

#include "WinApi.h"

// Moves the window, by its outer frame, to the middle of the screen that `reference` is on (the
// window's own when it is null, the primary one when neither is on any).
void CentreOnScreen(HWND window, HWND reference = nullptr);
