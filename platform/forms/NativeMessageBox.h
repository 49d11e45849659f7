#pragma once

#include <string>

// What each front end gives the platform's toolkit-free sources, beside the classes of the
// interface: the modal message box itself. No icon, captioned `caption`, the text and one "OK"
// button; returns when the box is closed by that button, Enter, Esc or its close box.
void ShowMessageBox(const std::string& caption, const std::string& text);
