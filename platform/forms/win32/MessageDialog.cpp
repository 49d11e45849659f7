#include "MessageDialog.h"

#include <algorithm>
#include <utility>

#include "ClientFit.h"
#include "DisabledWindows.h"
#include "MatchedFont.h"
#include "Scale.h"
#include "ScreenCentre.h"

namespace {

// In logical pixels: the margins around the text and the button, and the button's size, as
// the system's own message boxes have them.
constexpr std::int32_t Margin = 12;
constexpr std::int32_t ButtonWidth = 75;
constexpr std::int32_t ButtonHeight = 23;

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// The modal frame is what leaves the icon out of the title bar.
constexpr DWORD DialogExtendedStyle = WS_EX_DLGMODALFRAME;
// As the static control draws its text: the box measures it the same way.
constexpr UINT TextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// A dialog with no controls: the box makes its own at the sizes its text needs.
#pragma pack(push, 2)
struct TEmptyTemplate {
  DLGTEMPLATE Dialog;
  WORD Menu = 0;
  WORD Class = 0;
  WORD Title = 0;
};
#pragma pack(pop)

class TMessageDialog {
public:
  TMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text)
      : Owner(owner), Caption(caption), Text(text) {}

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  void Open(HWND window);
  void LayOut(UINT dpi, const RECT* suggested);
  void Close(INT_PTR result);

  HWND Owner;
  std::wstring Caption;
  std::wstring Text;
  HWND Window = nullptr;
  HWND Label = nullptr;
  HWND Button = nullptr;
  TFontHandle Font;
  TDisabledWindows DisabledWhileOpen;
};

INT_PTR CALLBACK TMessageDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<TMessageDialog*>(lParam)->Open(window);
    // The focus is on the button already.
    return FALSE;
  }
  auto* dialog = reinterpret_cast<TMessageDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (dialog == nullptr) return FALSE;
  switch (message) {
    // The button and Enter send IDOK; Esc and the close box IDCANCEL.
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) dialog->Close(LOWORD(wParam));
      return TRUE;
    case WM_DPICHANGED:
      dialog->LayOut(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

// The dialog manager disables the owner; the box disables the program's other windows itself.
void TMessageDialog::Open(HWND window) {
  Window = window;
  SetWindowTextW(Window, Caption.c_str());
  DisabledWhileOpen.DisableAllBut({Window, Owner});
  Label = CreateWindowExW(0, L"STATIC", Text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, Window,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  Button = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, Window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(Window, DM_SETDEFID, IDOK, 0);
  LayOut(GetDpiForWindow(Window), nullptr);
  SetFocus(Button);
}

// The text in the desktop's message font at the dpi, wrapped only where it is wider than most
// of the screen, and the box as large as it needs around it: never cut.
void TMessageDialog::LayOut(UINT dpi, const RECT* suggested) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  TFontHandle messageFont(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)
                              ? CreateFontIndirectW(&metrics.lfMessageFont)
                              : nullptr);
  const HGDIOBJ font = messageFont ? static_cast<HGDIOBJ>(messageFont.get()) : GetStockObject(DEFAULT_GUI_FONT);
  SendMessageW(Label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(Button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The controls hold the new font before the old one goes.
  Font = std::move(messageFont);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Owner != nullptr ? Owner : Window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT text{0, 0, (monitor.rcWork.right - monitor.rcWork.left) * 3 / 4, 0};
  const HDC context = GetDC(Label);
  const HGDIOBJ previous = SelectObject(context, font);
  DrawTextW(context, Text.c_str(), static_cast<int>(Text.size()), &text, TextFormat | DT_CALCRECT);
  // Drawn, a line may come out some pixels wider than measured, and the control then wraps its
  // last word out of sight (under Wine, the first message's full stop): it has an average
  // character to spare.
  TEXTMETRICW textMetrics{};
  GetTextMetricsW(context, &textMetrics);
  text.right += textMetrics.tmAveCharWidth;
  SelectObject(context, previous);
  ReleaseDC(Label, context);

  const LONG margin = ToDevice(Margin, dpi);
  const LONG buttonWidth = ToDevice(ButtonWidth, dpi);
  const LONG buttonHeight = ToDevice(ButtonHeight, dpi);
  const LONG width = std::max(text.right, buttonWidth) + 2 * margin;
  const LONG height = text.bottom + buttonHeight + 3 * margin;
  SetWindowPos(Label, nullptr, margin, margin, text.right, text.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(Button, nullptr, (width - buttonWidth) / 2, text.bottom + 2 * margin, buttonWidth, buttonHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (suggested != nullptr)
    SetWindowPos(Window, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  FitClientArea(Window, width, height, DialogStyle, DialogExtendedStyle, dpi);
  // On the screen of the window that opened it, as the forms are.
  if (suggested == nullptr) CentreOnScreen(Window, Owner);
}

void TMessageDialog::Close(INT_PTR result) {
  DisabledWhileOpen.Enable();
  EndDialog(Window, result);
}

}  // namespace

void RunMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text) {
  alignas(4) TEmptyTemplate dialog{};
  dialog.Dialog.style = DialogStyle;
  dialog.Dialog.dwExtendedStyle = DialogExtendedStyle;
  TMessageDialog box(owner, caption, text);
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.Dialog, owner, TMessageDialog::Procedure,
                          reinterpret_cast<LPARAM>(&box));
}
