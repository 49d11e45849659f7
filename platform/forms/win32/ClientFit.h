#pragma once

#include "WinApi.h"

// Sizes the window so that its client area is width × height device pixels. The frame is the
// one the system gives that client area with the styles at the dpi, and with the window's menu
// bar, if it has one, on one line. A menu bar that wraps takes the rest from the client area,
// and a window manager that draws frames of its own may leave another client size: a second
// pass gives back the difference.
void FitClientArea(HWND window, LONG width, LONG height, DWORD style, DWORD extendedStyle, UINT dpi);
