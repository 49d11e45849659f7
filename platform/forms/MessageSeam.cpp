#include <utility>

#include "Application.h"
#include "Dialogs.h"
#include "ModalBoxes.h"
#include "NativeMessageBox.h"

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

}  // namespace

// A handler in place of the box is a box up all the same: the game around it must go as it does
// around the real one.
void ShowMessage(const std::string& text) {
  const TModalBoxUp up;
  if (Handler()) {
    Handler()(text);
    return;
  }
  ShowMessageBox(Application != nullptr ? Application->Title() : std::string(), text);
}

void SetMessageHandler(TMessageHandler handler) { Handler() = std::move(handler); }
