// What the command line asks of the program. The game itself takes no arguments; a terminal
// user gets the usual --help and --version, and anything else is refused.
#pragma once

#include <string>

#include "TerminalLanguage.h"

struct CommandLineAnswer {
  // False when the program is to print the texts below and end with the status, without
  // opening a window.
  bool play = true;
  int status = 0;
  std::string out;
  std::string err;
};

// Reads the arguments after the program name in order; the first one decides, as with the
// GNU tools: --help or --version is answered at once, anything else is an error (status 2).
// The help and the refusals are in the language given, the version is the same in every one.
CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, TTerminalLanguage language);
