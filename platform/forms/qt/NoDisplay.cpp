#include "NoDisplay.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "TerminalLanguage.h"

namespace {

// Messages Qt gives while its platform plugin starts: said only once the start has succeeded,
// so that a failed one prints nothing but our line.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::vector<HeldMessage> Held;
std::string Program = "program";

std::string DisplaysNamed() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  return named;
}

// The only fatal message while the application is made is the platform plugin's failure to
// start, which, where the plugin is installed, means it reached no display.
void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held.push_back({type, context.category == nullptr ? "" : context.category, text});
    return;
  }
  const std::string named = DisplaysNamed();
  std::string line;
  if (TerminalLanguage() == TTerminalLanguage::Russian)
    line = Program + (named.empty() ? ": нет дисплея: задайте DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)\n"
                                    : ": не удаётся открыть дисплей (" + named +
                                          "): задайте в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) работающий дисплей\n");
  else
    line = Program + (named.empty() ? ": no display to open: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)\n"
                                    : ": cannot open the display (" + named +
                                          "): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display\n");
  std::fputs(line.c_str(), stderr);
  _exit(1);
}

}  // namespace

NoDisplayExit::NoDisplayExit(const char* programPath) {
  Program = programPath != nullptr ? programPath : "program";
  Program.erase(0, Program.rfind('/') + 1);
  Previous = qInstallMessageHandler(HoldOrExit);
}

NoDisplayExit::~NoDisplayExit() {
  qInstallMessageHandler(Previous);
  for (const HeldMessage& message : std::exchange(Held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
}
