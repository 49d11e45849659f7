#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "DevicePicture.h"
#include "EventLoop.h"
#include "FormWindow.h"
#include "Scale.h"
#include "WideText.h"
#include "Win32Native.h"
#include "Win32Driver.h"
#include "WindowDriver.h"
#include "WindowText.h"

namespace Driver {

namespace {

// Long enough for a slow Wine in a busy machine to map and activate a window.
constexpr DWORD WaitLimit = 10000;

// Runs the event loop until the condition holds; false if it did not within the limit.
bool PumpUntil(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > WaitLimit) return false;
    ProcessEvents();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

// The client area of a top-level window as the device context shows it, read from the point
// of the context at the client's top-left corner.
std::vector<std::uint32_t> ClientPixels(HWND window, HDC source, POINT corner) {
  RECT client;
  GetClientRect(window, &client);
  return DevicePicture(client.right, client.bottom, [&](HDC context) {
    BitBlt(context, 0, 0, client.right, client.bottom, source, corner.x, corner.y, SRCCOPY);
  });
}

// Wine keeps what a window paints in memory of its own and hands it to the X server later: the
// screen shows the window's painting once the X server holds the window at its size.
bool ScreenShowsPainting(HWND window) {
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  const HDC screen = GetDC(nullptr);
  const HDC own = GetDCEx(window, nullptr, DCX_CACHE);
  const bool same = ClientPixels(window, screen, corner) == ClientPixels(window, own, POINT{0, 0});
  ReleaseDC(window, own);
  ReleaseDC(nullptr, screen);
  return same;
}

// Runs the event loop until two looks one after the other find the window with the frame, or
// with one frame in both when none is given, and the screen showing its painting.
bool WaitUntilScreenShows(HWND window, const std::optional<RECT>& frame) {
  RECT last{};
  int looks = 0;
  return PumpUntil([&] {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT now;
    GetWindowRect(window, &now);
    const bool placed = frame ? EqualRect(&now, &*frame) != FALSE : looks == 0 || EqualRect(&now, &last) != FALSE;
    looks = placed && ScreenShowsPainting(window) ? looks + 1 : 0;
    last = now;
    return looks == 2;
  });
}

bool IsActive(HWND window) { return GetForegroundWindow() == window && GetActiveWindow() == window; }

// The input that SendInput has queued is handled once no input is left in the queue.
void SettleInput() {
  do ProcessEvents();
  while (GetQueueStatus(QS_INPUT) != 0);
}

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The pointer put on the screen point, with the move reported as the mouse reports it.
void PointAt(POINT point) {
  SetCursorPos(point.x, point.y);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute positions are in 65536ths of the screen, which the system truncates.
  input.mi.dx = static_cast<LONG>(((point.x - left) * 65536LL + width - 1) / width);
  input.mi.dy = static_cast<LONG>(((point.y - top) * 65536LL + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  SendInput(1, &input, sizeof input);
}

std::pair<DWORD, DWORD> ButtonFlags(TMouseButton button) {
  switch (button) {
    case mbRight: return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
    case mbMiddle: return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    case mbLeft: break;
  }
  return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
}

// The first device pixel that the logical one covers, as the front end reads a press and the
// surface lays out its pixels.
std::int32_t FirstDevicePixel(std::int32_t logical, UINT dpi) {
  const std::int64_t scaled = static_cast<std::int64_t>(logical) * dpi;
  const std::int64_t quotient = scaled / LogicalDpi;
  return static_cast<std::int32_t>(scaled % LogicalDpi > 0 ? quotient + 1 : quotient);
}

// The screen point of the logical pixel (x, y) of a control.
POINT OnScreen(HWND control, std::int32_t x, std::int32_t y) {
  const UINT dpi = WorkingDpi(control);
  POINT point{FirstDevicePixel(x, dpi), FirstDevicePixel(y, dpi)};
  ClientToScreen(control, &point);
  return point;
}

void Click(POINT point, TMouseButton button, int times) {
  PointAt(point);
  const auto [down, up] = ButtonFlags(button);
  for (int i = 0; i < times; ++i) {
    SendMouse(down);
    SendMouse(up);
  }
}

// A left click in the middle of the control, handled before it returns.
void ClickMiddle(HWND control) {
  RECT bounds;
  GetClientRect(control, &bounds);
  POINT centre{bounds.right / 2, bounds.bottom / 2};
  ClientToScreen(control, &centre);
  Click(centre, mbLeft, 1);
  SettleInput();
}

WORD VirtualKey(TKey key) {
  switch (key) {
    case TKey::Escape: return VK_ESCAPE;
    case TKey::Space: return VK_SPACE;
    case TKey::Left: return VK_LEFT;
    case TKey::Right: return VK_RIGHT;
    case TKey::Up: return VK_UP;
    case TKey::Down: return VK_DOWN;
    case TKey::Home: return VK_HOME;
    case TKey::End: return VK_END;
    case TKey::Tab:
    case TKey::BackTab: return VK_TAB;
    case TKey::F2: return VK_F2;
    case TKey::F10: return VK_F10;
    case TKey::Alt: return VK_MENU;
    case TKey::Return: break;
  }
  return VK_RETURN;
}

// A key as it is typed: with the modifier keys held, and held itself until the keyboard repeats it.
struct TTypedKey {
  TKey Key = TKey::Return;
  TKeyModifiers Held = 0;
  bool Repeated = false;
};

// The modifier keys held, in the order they go down.
std::vector<WORD> ModifierKeys(TKey key, TKeyModifiers held) {
  std::vector<WORD> keys;
  if (key == TKey::BackTab || (held & kmShift) != 0) keys.push_back(VK_SHIFT);
  if ((held & kmCtrl) != 0) keys.push_back(VK_CONTROL);
  if ((held & kmAlt) != 0) keys.push_back(VK_MENU);
  if ((held & kmMeta) != 0) keys.push_back(VK_LWIN);
  return keys;
}

// Typed on the keyboard, the keys go to the focus of the active window, all queued at once and
// then handled: a menu that one of them opens runs a loop of its own, which takes those after it.
// The arrows, Home and End are keys of the extended block, as on a full keyboard; a key that goes
// down again before it is let go is the keyboard's repeat.
void TypeOnKeyboard(const std::vector<TTypedKey>& keys) {
  std::vector<INPUT> inputs;
  const auto add = [&inputs](WORD code, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (const TTypedKey& typed : keys) {
    const WORD virtualKey = VirtualKey(typed.Key);
    const bool extended = virtualKey == VK_LEFT || virtualKey == VK_RIGHT || virtualKey == VK_UP ||
                          virtualKey == VK_DOWN || virtualKey == VK_HOME || virtualKey == VK_END;
    const DWORD keyFlags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    const std::vector<WORD> modifiers = ModifierKeys(typed.Key, typed.Held);
    for (const WORD modifier : modifiers) add(modifier, 0);
    add(virtualKey, keyFlags);
    if (typed.Repeated) add(virtualKey, keyFlags);
    add(virtualKey, keyFlags | KEYEVENTF_KEYUP);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) add(*modifier, KEYEVENTF_KEYUP);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  SettleInput();
}

std::string ClassOf(HWND window) {
  wchar_t name[64];
  const int length = GetClassNameW(window, name, 64);
  return Narrow(std::wstring(name, static_cast<std::size_t>(length)));
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

class TWin32OpenBox : public TOpenBox {
public:
  explicit TWin32OpenBox(HWND window) : Window(window) {}

  std::string Caption() const override { return WindowText(Window); }

  // The message and the labels, then the buttons.
  std::vector<std::string> Texts() const override {
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    for (HWND child : Children(Window))
      if (IsWindowVisible(child) && !WindowText(child).empty())
        (ClassOf(child) == "Button" ? buttons : texts).push_back(WindowText(child));
    texts.insert(texts.end(), buttons.begin(), buttons.end());
    return texts;
  }

  bool IsOpen() const override { return IsWindow(Window) && IsWindowVisible(Window); }

  bool WaitUntilActive() override { return Driver::WaitUntilActive(Window); }

  void PressKey(TKey key) override { TypeOnKeyboard({{key}}); }

  void ClickOK() override {
    for (HWND child : Children(Window))
      if (ClassOf(child) == "Button" && WindowText(child) == "OK") {
        ClickMiddle(child);
        return;
      }
    ADD_FAILURE() << "the box «" << Caption() << "» has no OK button";
  }

  // As the close box sends it; a dialog answers with a command that it posts itself.
  void ClickCloseBox() override {
    SendMessageW(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessEvents();
  }

  std::pair<std::int32_t, std::int32_t> Position() const override {
    RECT frame;
    GetWindowRect(Window, &frame);
    return {frame.left, frame.top};
  }

  void MoveTo(std::int32_t x, std::int32_t y) override {
    SetWindowPos(Window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

private:
  HWND Window;
};

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || ClassOf(window) != "#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The box that is up: a message box, which is a system dialog, or a form shown modally.
HWND OpenBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&box));
  if (box == nullptr && TNative::ModalForm() != nullptr && IsWindowVisible(TNative::ModalForm()))
    box = TNative::ModalForm();
  return box;
}

// A thread timer, which every message loop dispatches, the nested ones of modal boxes too.
class TWin32BoxWatch : public TBoxWatch {
public:
  explicit TWin32BoxWatch(std::function<void(TOpenBox& box)> action) : Action(std::move(action)) {
    Timer = SetTimer(nullptr, 0, 10, Tick);
    Watches()[Timer] = this;
  }

  ~TWin32BoxWatch() override { Stop(); }

private:
  static std::map<UINT_PTR, TWin32BoxWatch*>& Watches() {
    static std::map<UINT_PTR, TWin32BoxWatch*> watches;
    return watches;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = Watches().find(timer);
    if (found == Watches().end()) return;
    const HWND box = OpenBox();
    if (box == nullptr) return;
    TWin32BoxWatch& watch = *found->second;
    watch.Stop();
    TWin32OpenBox open(box);
    watch.Action(open);
  }

  void Stop() {
    if (Timer == 0) return;
    KillTimer(nullptr, Timer);
    Watches().erase(Timer);
    Timer = 0;
  }

  std::function<void(TOpenBox& box)> Action;
  UINT_PTR Timer = 0;
};

}  // namespace

bool WaitUntilActive(HWND window) { return PumpUntil([window] { return IsActive(window); }); }

UINT WorkingDpi(HWND window) {
  const TFormWindow* form = TFormWindow::Of(GetAncestor(window, GA_ROOT));
  return form != nullptr ? form->Dpi() : GetDpiForWindow(window);
}

bool WaitUntilOnScreen(HWND window) { return WaitUntilScreenShows(window, std::nullopt); }

bool WaitUntilOnScreen(HWND window, const RECT& frame) { return WaitUntilScreenShows(window, frame); }

bool ShowAndActivate(TForm& form) {
  form.Show();
  const HWND window = TNative::Handle(form);
  return PumpUntil([window] { return IsActive(window); });
}

bool ActivateAnotherWindowAndBack(TForm& form) {
  const HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  const bool otherActive = PumpUntil([other] { return IsActive(other); });
  const HWND window = TNative::Handle(form);
  SetForegroundWindow(window);
  const bool back = PumpUntil([window] { return IsActive(window); });
  DestroyWindow(other);
  return otherActive && back;
}

void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchWithDialogKeys(message);
  }
}

// Real input at the pointer's place, so that a window disabled behind a modal box gets none,
// and two clicks in quick succession at one place are made a double click by the system.
void Press(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  Click(OnScreen(TNative::Handle(image), x, y), button, 1);
  SettleInput();
}

void DoubleClick(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  Click(OnScreen(TNative::Handle(image), x, y), button, 2);
  SettleInput();
}

void Move(TImage& image, std::int32_t x, std::int32_t y) {
  PointAt(OnScreen(TNative::Handle(image), x, y));
  SettleInput();
}

void Click(TButton& button) { ClickMiddle(TNative::Handle(button)); }

// The command the menu sends its window when the item is chosen.
void Choose(TMenuItem& item) {
  SendMessageW(TNative::MenuWindow(item), WM_COMMAND, MAKEWPARAM(TNative::Command(item), 0), 0);
}

bool CheckMarkShown(const TMenuItem& item) {
  const HMENU menu = TNative::ParentMenu(item);
  return menu != nullptr && (GetMenuState(menu, TNative::Command(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// In its parent's menu, which is in the window's bar or in a menu shown in turn.
bool ShownInMenu(const TMenuItem& item) {
  const HMENU menu = TNative::ParentMenu(item);
  if (menu == nullptr) return false;
  const HMENU submenu = TNative::Submenu(item);
  bool inMenu = false;
  for (int i = 0; i < GetMenuItemCount(menu) && !inMenu; ++i)
    inMenu = submenu != nullptr ? GetSubMenu(menu, i) == submenu : GetMenuItemID(menu, i) == TNative::Command(item);
  if (!inMenu) return false;
  const TMenuItem* parent = TNative::ParentItem(item);
  if (parent != nullptr) return ShownInMenu(*parent);
  const HWND window = TNative::MenuWindow(item);
  return window != nullptr && GetMenu(window) == menu;
}

// The pointer the control sets when the system asks it, as it does for every move over it.
TCursor CursorShown(const TImage& image) {
  const HWND window = TNative::Handle(image);
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  const HCURSOR shown = GetCursor();
  if (shown == LoadCursorW(nullptr, IDC_HAND)) return crHandPoint;
  if (shown == LoadCursorW(nullptr, IDC_CROSS)) return crCross;
  return crDefault;
}

// The control paints into a bitmap of its device size as it paints on the screen.
TShownPicture ShownPicture(TImage& image) {
  const HWND window = TNative::Handle(image);
  RECT client;
  GetClientRect(window, &client);
  const UINT dpi = WorkingDpi(window);
  const std::vector<std::uint32_t> words = DevicePicture(client.right, client.bottom, [window](HDC context) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT);
  });
  TShownPicture picture;
  picture.Width = ToLogical(client.right, dpi);
  picture.Height = ToLogical(client.bottom, dpi);
  picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  for (std::int32_t y = 0; y < picture.Height; ++y)
    for (std::int32_t x = 0; x < picture.Width; ++x)
      picture.Pixels.push_back(words[static_cast<std::size_t>(FirstDevicePixel(y, dpi)) * static_cast<std::size_t>(client.right) +
                                     static_cast<std::size_t>(FirstDevicePixel(x, dpi))]);
  return picture;
}

// The keyboard types into the active window, which the form becomes again once a box has
// closed, perhaps some messages later.
void TypeKey(TForm& form, TKey key, TKeyModifiers held, bool repeated) {
  if (!WaitUntilActive(TNative::Handle(form))) ADD_FAILURE() << "the form is not active to take the key";
  TypeOnKeyboard({{key, held, repeated}});
}

void TypeKeys(TForm& form, const std::vector<TKey>& keys) {
  if (!WaitUntilActive(TNative::Handle(form))) ADD_FAILURE() << "the form is not active to take the keys";
  std::vector<TTypedKey> typed;
  for (const TKey key : keys) typed.push_back({key});
  TypeOnKeyboard(typed);
}

bool HasKeyboardFocus(const TImage& image) { return GetFocus() == TNative::Handle(image); }

bool WaitForKeyboardFocus(const TImage& image) {
  const HWND window = TNative::Handle(image);
  return PumpUntil([window] { return GetFocus() == window; });
}

std::unique_ptr<TBoxWatch> WhenBoxOpens(std::function<void(TOpenBox& box)> action) {
  return std::make_unique<TWin32BoxWatch>(std::move(action));
}

}  // namespace Driver
