#pragma once

#include "WinApi.h"

// Registers a window class of this program's with the arrow cursor and no background of its
// own (each window paints its own), once per name; later calls with the same name do nothing.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0);
