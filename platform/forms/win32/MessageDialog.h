#pragma once

#include <string>

#include "WinApi.h"

// The program's message box: a dialog owned by `owner` (or by none), centred on the owner's
// screen, captioned `caption`, with no icon, the text in the desktop's message font and one
// button labelled "OK" whatever the system's language. Enter, Esc and the close box press it
// too. While it is up every other window of the program is disabled. Returns once it is closed.
void RunMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text);
