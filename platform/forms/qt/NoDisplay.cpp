#include "NoDisplay.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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
TNoDisplayText Text;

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
  const std::string line = Program + ": " + Text(DisplaysNamed()) + "\n";
  std::fputs(line.c_str(), stderr);
  _exit(1);
}

}  // namespace

NoDisplayExit::NoDisplayExit(const char* programPath, TNoDisplayText text) {
  Text = std::move(text);
  Program = programPath != nullptr ? programPath : "program";
  Program.erase(0, Program.rfind('/') + 1);
  Previous = qInstallMessageHandler(HoldOrExit);
}

NoDisplayExit::~NoDisplayExit() {
  qInstallMessageHandler(Previous);
  Text = {};
  for (const HeldMessage& message : std::exchange(Held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
}
