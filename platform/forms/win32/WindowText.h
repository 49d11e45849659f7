#pragma once

#include <string>

#include "WinApi.h"

// A window's text, UTF-8.
std::string WindowText(HWND window);
