#include "Application.h"

#include "EventLoop.h"
#include "FormWindow.h"
#include "Win32Native.h"

struct TApplication::TImpl {};

// The manifest asks for common controls 6: the system loads them, with their visual styles,
// for the first button made.
TApplication::TApplication(int, char**, const TNoDisplayText&) : Impl(std::make_unique<TImpl>()) { Application = this; }

TApplication::~TApplication() { Application = nullptr; }

// The forms take the icon when they are first shown.
void TApplication::SetIcon(const std::string& resourcePath) { IconPath = resourcePath; }

// Windows knows the program by its file, whose resources carry its version: the taskbar
// groups and pins it by its path.
void TApplication::SetDesktopIdentity(const std::string&, const std::string&) {}

int TApplication::Run() {
  TForm* mainForm = MainForm();
  if (mainForm == nullptr) return 0;
  TNative::Window(*mainForm).Show(SW_SHOWDEFAULT);
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0)
    if (got > 0) DispatchWithDialogKeys(message);
  return static_cast<int>(message.wParam);
}

void DispatchWithDialogKeys(MSG& message) {
  const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr) {
    wchar_t name[16];
    const bool dialog = GetClassNameW(root, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0;
    const TFormWindow* form = TFormWindow::Of(root);
    if ((dialog || (form != nullptr && form->TakesDialogKeys())) && IsDialogMessageW(root, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
