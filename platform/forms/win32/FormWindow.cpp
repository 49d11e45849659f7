#include "FormWindow.h"

#include <algorithm>

#include "Application.h"
#include "ClientFit.h"
#include "EventLoop.h"
#include "MatchedFont.h"
#include "MenuNode.h"
#include "Scale.h"
#include "ScreenCentre.h"
#include "WideText.h"
#include "Win32Native.h"
#include "WindowClass.h"

namespace {

constexpr const wchar_t* FormClass = L"QuorvaleForm";

// The forms shown modally, innermost last.
std::vector<HWND>& ModalForms() {
  static std::vector<HWND> forms;
  return forms;
}

// A system colour is the desktop's at the time of asking, since its scheme may change while
// the program runs. The text on the face is the buttons' text, which a scheme pairs with it.
COLORREF ColorRef(TColor color) {
  if (color == clBtnFace) return GetSysColor(COLOR_BTNFACE);
  if (color == clWindowText) return GetSysColor(COLOR_BTNTEXT);
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

}  // namespace

TFormWindow::TFormWindow(TForm& owner) : Owner(owner) {
  RegisterWindowClass(FormClass, Procedure);
  Window = CreateWindowExW(ExtendedStyle(), FormClass, L"", WindowStyle(), CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TFormWindow::~TFormWindow() {
  EndModal();
  DestroyWindow(Window);
  if (BackgroundBrush != nullptr) DeleteObject(BackgroundBrush);
}

// The system tells a new scale with the message, before the window has moved to its new
// screen: from then on the window works at that one.
std::uint32_t TFormWindow::Dpi() const { return ToldDpi != 0 ? ToldDpi : GetDpiForWindow(Window); }

TFormWindow* TFormWindow::Of(HWND window) {
  wchar_t name[32];
  if (GetClassNameW(window, name, 32) == 0 || lstrcmpW(name, FormClass) != 0) return nullptr;
  return reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

DWORD TFormWindow::WindowStyle() const {
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  if (Style == bsDialog) return style | WS_POPUP | WS_SYSMENU | DS_MODALFRAME;
  style |= WS_OVERLAPPED | WS_THICKFRAME;
  if ((Icons & biSystemMenu) != 0) style |= WS_SYSMENU;
  if ((Icons & biMinimize) != 0) style |= WS_MINIMIZEBOX;
  if ((Icons & biMaximize) != 0) style |= WS_MAXIMIZEBOX;
  return style;
}

// The modal dialog frame is also what leaves the icon out of a dialog's title bar.
DWORD TFormWindow::ExtendedStyle() const {
  return Style == bsDialog ? WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT : WS_EX_CONTROLPARENT;
}

// Every change of the frame costs a round trip to the X server under Wine: none is made for
// the frame the window has.
void TFormWindow::SetFrame(TFormBorderStyle style, TBorderIcons icons) {
  if (style == Style && icons == Icons) return;
  Style = style;
  Icons = icons;
  const bool visible = Visible();
  SetWindowLongPtrW(Window, GWL_STYLE, static_cast<LONG_PTR>(WindowStyle() | (visible ? WS_VISIBLE : 0)));
  SetWindowLongPtrW(Window, GWL_EXSTYLE, static_cast<LONG_PTR>(ExtendedStyle()));
  SetWindowPos(Window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ApplyClientSize();
}

void TFormWindow::SetClientSize(std::int32_t width, std::int32_t height) {
  LogicalWidth = width;
  LogicalHeight = height;
  ApplyClientSize();
}

void TFormWindow::ApplyClientSize() {
  const UINT dpi = Dpi();
  FitClientArea(Window, ToDevice(LogicalWidth, dpi), ToDevice(LogicalHeight, dpi), WindowStyle(), ExtendedStyle(), dpi);
  LayOut();
}

std::int32_t TFormWindow::ClientWidth() const {
  RECT client;
  GetClientRect(Window, &client);
  return ToLogical(client.right, Dpi());
}

std::int32_t TFormWindow::ClientHeight() const {
  RECT client;
  GetClientRect(Window, &client);
  return ToLogical(client.bottom, Dpi());
}

void TFormWindow::SetColor(TColor color) {
  Color = color;
  Repaint();
}

COLORREF TFormWindow::BackgroundColor() const { return ColorRef(Color); }

// Made again whenever the colour it stands for has changed, a system colour by a change of
// the desktop's scheme.
HBRUSH TFormWindow::Background() {
  const COLORREF color = BackgroundColor();
  if (BackgroundBrush == nullptr || color != BrushColor) {
    if (BackgroundBrush != nullptr) DeleteObject(BackgroundBrush);
    BackgroundBrush = CreateSolidBrush(color);
    BrushColor = color;
  }
  return BackgroundBrush;
}

// The controls too, which paint their backgrounds in the form's colour.
void TFormWindow::Repaint() { RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); }

void TFormWindow::SetFont(const std::string& family, std::int32_t pixelHeight) {
  FontFamily = family;
  FontHeight = pixelHeight;
  if (Font != nullptr) MakeFont();
}

// Made when a button first asks for it: matching the family looks through the installed fonts,
// which the main window, with no button, need never do.
HFONT TFormWindow::FormFont() {
  if (Font == nullptr) MakeFont();
  return Font.get();
}

// The buttons take the new font before the old one goes.
void TFormWindow::MakeFont() {
  TFontHandle font = MatchedFont(FontFamily, FontHeight, Dpi());
  for (const TChildWindow* child : Children)
    if (child->IsButton && child->Handle != nullptr)
      SendMessageW(child->Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  Font = std::move(font);
}

void TFormWindow::SetMenu(HMENU bar) {
  ::SetMenu(Window, bar);
  ApplyClientSize();
}

void TFormWindow::CentreOnScreen() { ::CentreOnScreen(Window); }

// A window shown already comes to the front.
void TFormWindow::Show(int showCommand) {
  if (Visible()) {
    SetForegroundWindow(Window);
    return;
  }
  if (!WasShown) {
    if (CentredOnFirstShow) CentreOnScreen();
    for (TChildWindow* child : std::vector<TChildWindow*>(Children))
      if (child->OnFirstShow) child->OnFirstShow();
  }
  WasShown = true;
  // A dialog frame shows no icon; every other form shows the application's.
  if (Style != bsDialog && Application != nullptr && !Application->IconResource().empty()) {
    const std::wstring name = Wide(Application->IconResource());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const UINT dpi = Dpi();
    const auto icon = [&](int metric) {
      const int size = GetSystemMetricsForDpi(metric, dpi);
      return reinterpret_cast<LPARAM>(LoadImageW(instance, name.c_str(), IMAGE_ICON, size, size, LR_SHARED));
    };
    SendMessageW(Window, WM_SETICON, ICON_BIG, icon(SM_CXICON));
    SendMessageW(Window, WM_SETICON, ICON_SMALL, icon(SM_CXSMICON));
  }
  // Shown, a window is activated.
  ShowWindow(Window, showCommand);
}

bool TFormWindow::Visible() const { return IsWindowVisible(Window) != FALSE; }

// The windows disabled for a modal form are enabled before it hides, so that the system
// activates its owner again rather than another program.
void TFormWindow::Close() {
  EndModal();
  ShowWindow(Window, SW_HIDE);
  if (Application != nullptr && Application->MainForm() == &Owner) PostQuitMessage(0);
}

TModalResult TFormWindow::RunModal() {
  ModalResult = mrNone;
  const HWND owner = GetActiveWindow() != Window ? GetActiveWindow() : nullptr;
  DisabledWhileModal.DisableAllBut({Window});
  // Owned, the form stays above the window that opened it.
  SetWindowLongPtrW(Window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  InModal = true;
  ModalForms().push_back(Window);
  Show();
  MSG message;
  while (InModal) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // The application is quitting: the outer loop must see it too.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got > 0) DispatchWithDialogKeys(message);
  }
  EndModal();
  SetWindowLongPtrW(Window, GWLP_HWNDPARENT, 0);
  return ModalResult;
}

void TFormWindow::EndModal() {
  if (!InModal) return;
  InModal = false;
  DisabledWhileModal.Enable();
  auto& forms = ModalForms();
  forms.erase(std::remove(forms.begin(), forms.end(), Window), forms.end());
}

void TFormWindow::SetModalResult(TModalResult result) {
  ModalResult = result;
  if (result != mrNone) Close();
}

void TFormWindow::Attach(TChildWindow& child) {
  Children.push_back(&child);
  Place(child);
}

void TFormWindow::Detach(TChildWindow& child) {
  Children.erase(std::remove(Children.begin(), Children.end(), &child), Children.end());
  if (DefaultButton == child.Handle) DefaultButton = nullptr;
}

void TFormWindow::Place(const TChildWindow& child) const {
  if (child.Handle == nullptr) return;
  const UINT dpi = Dpi();
  RECT bounds{ToDevice(child.Left, dpi), ToDevice(child.Top, dpi), ToDevice(child.Left + child.Width, dpi),
              ToDevice(child.Top + child.Height, dpi)};
  if (child.FillsClient) GetClientRect(Window, &bounds);
  SetWindowPos(child.Handle, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::LayOut() {
  for (const TChildWindow* child : Children) Place(*child);
}

void TFormWindow::SetDefaultButton(HWND button, bool isDefault) {
  if (isDefault)
    DefaultButton = button;
  else if (DefaultButton == button)
    DefaultButton = nullptr;
}

HWND TFormWindow::FocusControl() const {
  if (DefaultButton != nullptr) return DefaultButton;
  for (const TChildWindow* child : Children)
    if (child->TakesFocus && child->Handle != nullptr && IsWindowVisible(child->Handle)) return child->Handle;
  return nullptr;
}

bool TFormWindow::TakesDialogKeys() const {
  return std::any_of(Children.begin(), Children.end(), [](const TChildWindow* child) { return child->IsButton; });
}

LRESULT CALLBACK TFormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TFormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->Window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form != nullptr ? form->Receive(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TFormWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(Window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, Background());
      return 1;
    }
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_DPICHANGED: {
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      ToldDpi = LOWORD(wParam);
      if (Font != nullptr) MakeFont();
      for (const TChildWindow* child : Children)
        if (child->OnRescale) child->OnRescale();
      SetWindowPos(Window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      LayOut();
      return 0;
    }
    // Labels are drawn in the desktop's text colour on the form's background.
    case WM_CTLCOLORSTATIC: {
      const HDC context = reinterpret_cast<HDC>(wParam);
      SetTextColor(context, ColorRef(clWindowText));
      SetBkColor(context, BackgroundColor());
      return reinterpret_cast<LRESULT>(Background());
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(Background());
    // The desktop's colours have changed: the form and its labels paint again in them, and a
    // button, a common control, learns of the change only from its form and repaints itself.
    case WM_SYSCOLORCHANGE:
      for (const TChildWindow* child : Children)
        if (child->Handle != nullptr) SendMessageW(child->Handle, message, wParam, lParam);
      Repaint();
      return 0;
    // The theme has changed, which every window hears of itself.
    case WM_THEMECHANGED:
      Repaint();
      return 0;
    case WM_ACTIVATE:
      DefWindowProcW(Window, message, wParam, lParam);
      // A minimised window is activated without being shown; it counts once restored.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        if (const HWND control = FocusControl()) SetFocus(control);
        if (Owner.OnActivate) Owner.OnActivate(&Owner);
      }
      return 0;
    case WM_SETFOCUS:
      if (const HWND control = FocusControl()) SetFocus(control);
      return 0;
    // Enter, through the dialog keys, presses the default button.
    case DM_GETDEFID:
      return DefaultButton != nullptr ? MAKELRESULT(GetDlgCtrlID(DefaultButton), DC_HASDEFID) : 0;
    case WM_COMMAND:
      if (lParam != 0) {
        if (HIWORD(wParam) == BN_CLICKED) {
          auto* target = reinterpret_cast<TClickTarget*>(GetWindowLongPtrW(reinterpret_cast<HWND>(lParam), GWLP_USERDATA));
          if (target != nullptr && target->Click) target->Click();
        }
      } else if (HIWORD(wParam) == 0) {
        // Esc sends the dialog's cancel command, which no menu item has: it closes nothing.
        TMenuNode::Run(LOWORD(wParam));
      }
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      return DefWindowProcW(Window, message, wParam, lParam);
  }
}

HWND TNative::ModalForm() { return ModalForms().empty() ? nullptr : ModalForms().back(); }
