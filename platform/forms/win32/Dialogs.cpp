#include "Application.h"
#include "MessageDialog.h"
#include "NativeMessageBox.h"
#include "WideText.h"
#include "Win32Native.h"

namespace {

// The active window of the program owns the box: owned, the box has no taskbar button of its
// own, and when it closes the system gives the activation back to that window rather than to
// another program's. With none active, the innermost modal form or the main form, if shown.
HWND BoxOwner() {
  if (const HWND active = GetActiveWindow(); active != nullptr) return active;
  if (const HWND modal = TNative::ModalForm(); modal != nullptr && IsWindowVisible(modal)) return modal;
  if (Application != nullptr && Application->MainForm() != nullptr) {
    const HWND main = TNative::Handle(*Application->MainForm());
    if (IsWindowVisible(main)) return main;
  }
  return nullptr;
}

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text) {
  RunMessageDialog(BoxOwner(), Wide(caption), Wide(text));
}
