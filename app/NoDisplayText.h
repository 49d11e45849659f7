// What the program says on its terminal where it can reach no display, beside its answers to
// the command line: which variable to set, in the terminal's language.
#pragma once

#include <string>

#include "TerminalLanguage.h"

// The displays the environment names, as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0", or "" for
// none; the sentence follows the program's name on its line.
std::string NoDisplayText(const std::string& displaysNamed, TTerminalLanguage language);
