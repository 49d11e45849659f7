// Qt meets a missing or unreachable display with an abort, a core dump and advice to reinstall
// the program. While this guard lives, around the making of the Qt application, such a start
// ends instead with one line, the program's name and the program's text for the displays that
// the environment names, and the exit status 1. Qt's other messages meanwhile are held, and
// given once the guard ends.
#pragma once

#include <QtGlobal>

#include "Application.h"

class NoDisplayExit {
public:
  NoDisplayExit(const char* programPath, TNoDisplayText text);
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;

private:
  QtMessageHandler Previous;
};
