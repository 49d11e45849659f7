#include "Dialogs.h"

#include "Application.h"
#include "WideText.h"
#include "WinApi.h"

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

}  // namespace

// With no owner, the box is centred on the screen; being task-modal, it disables every window
// of the program while it is up. Its one button is "OK", which Enter, Esc and the close box
// press as well.
void ShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  const std::string title = Application != nullptr ? Application->Title() : std::string();
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_TASKMODAL);
}

void SetMessageHandler(TMessageHandler handler) { Handler() = std::move(handler); }
