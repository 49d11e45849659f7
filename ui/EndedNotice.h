#pragma once

#include "Application.h"
#include "Unit1.h"

// What the page says once «Выход» has closed the main window, where a page stays behind it
// (the browser): as wide as the window's client area, with a button that starts a new run.
inline TEndedNotice GameEndedNotice() { return {"Игра окончена.", "Начать снова", DesignClientWidth, 40, 14}; }
