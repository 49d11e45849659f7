// Qt meets a missing or unreachable display with an abort, a core dump and advice to reinstall
// the program. Made here, the Qt application ends such a start instead with one line that says
// which variable to set, and the exit status 1.
#pragma once

#include <memory>

class QApplication;

std::unique_ptr<QApplication> MakeQtApplicationOrExit(int& argc, char** argv);
