// Qt meets a missing or unreachable display with an abort, a core dump and advice to reinstall
// the program. While this guard lives, around the making of the Qt application, such a start
// ends instead with one line that says which variable to set, in the terminal's language
// (TerminalLanguage.h), and the exit status 1. Qt's other messages meanwhile are held, and
// given once the guard ends.
#pragma once

#include <QtGlobal>

class NoDisplayExit {
public:
  explicit NoDisplayExit(const char* programPath);
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;

private:
  QtMessageHandler Previous;
};
