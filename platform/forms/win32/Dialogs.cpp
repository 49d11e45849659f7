#include "FrontEnd.h"
#include "WideText.h"
#include "WinApi.h"

// With no owner, the box is centred on the screen; being task-modal, it disables every window
// of the program while it is up. Its one button is "OK", which Enter, Esc and the close box
// press as well.
void ShowMessageBox(const std::string& caption, const std::string& text) {
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_TASKMODAL);
}
