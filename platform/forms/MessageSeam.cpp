/*
 * Sends a message to the handler set last or, when that is empty, to the native box, captioned
 * with the application's title if one exists.
 */
#include <utility>

#include "Application.h"
#include "Dialogs.h"
#include "NativeMessageBox.h"

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

}  // namespace

void ShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  ShowMessageBox(Application != nullptr ? Application->Title() : std::string(), text);
}

void SetMessageHandler(TMessageHandler handler) { Handler() = std::move(handler); }
