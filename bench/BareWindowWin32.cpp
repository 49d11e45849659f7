// The baseline of the whole-process figures under Wine: a Win32 window with no menu bar and a
// client area of the game's size, on the game's background, built, linked and started like the
// game (static, with its manifest), and nothing else.
//   bare_window_win32 [--menu-captions]
// With --menu-captions the window has a menu bar with the game's two top-level captions, as
// plain commands with no menu behind them: what a menu bar that shows text costs.
#include <windows.h>

#include <cstring>

namespace {

constexpr int ClientWidth = 563;
constexpr int ClientHeight = 292;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  const bool captions = argc > 1 && std::strcmp(argv[1], "--menu-captions") == 0;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassExW(&windowClass);

  HMENU bar = nullptr;
  if (captions) {
    bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, 1, L"Игра");
    AppendMenuW(bar, MF_STRING, 2, L"Справка");
  }
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
  RECT frame{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRectEx(&frame, style, bar != nullptr, 0);
  const HWND window = CreateWindowExW(0, L"BareWindow", L"bare window", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr, bar,
                                      GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOWDEFAULT);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
