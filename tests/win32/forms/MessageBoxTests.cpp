#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DevicePicture.h"
#include "Dialogs.h"
#include "Form.h"
#include "GameMessages.h"
#include "ScreenCentring.h"
#include "Unit1.h"
#include "WideText.h"
#include "Win32Driver.h"
#include "Win32Native.h"
#include "WindowDriver.h"
#include "WindowText.h"

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 64)));
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// A child's place in its parent's client area.
RECT PlaceOf(HWND child) {
  RECT bounds;
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// The right-most column and the bottom row of a picture's ink, the pixels darker than grey;
// -1 where it has none.
struct TInk {
  LONG Right = -1;
  LONG Bottom = -1;
};

// The ink of what `paint` draws into a white bitmap of the size, in black text on white.
TInk InkOf(LONG width, LONG height, const std::function<void(HDC context)>& paint) {
  const std::vector<std::uint32_t> pixels = DevicePicture(width, height, paint);
  TInk ink;
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x)
      if ((pixels[static_cast<std::size_t>(y * width + x)] & 0xFF) < 0x80) {
        ink.Right = std::max(ink.Right, x);
        ink.Bottom = std::max(ink.Bottom, y);
      }
  return ink;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// A form of the main window's size, shown and active, as the main window is when a game's
// message comes.
class SystemMessageBox : public ::testing::Test {
protected:
  void SetUp() override {
    Form.SetClientSize(563, 292);
    ASSERT_TRUE(Driver::ShowAndActivate(Form));
  }

  void TearDown() override { Form.Close(); }

  HWND Window() const { return TNative::Handle(Form); }

  TForm Form;
};

// Owned by the active form, the box has no taskbar button of its own; it keeps the form
// disabled while it is up, and gives the activation back to it as it closes. How it closes is
// the forms' contract (tests/platform/forms/contract).
TEST_F(SystemMessageBox, OwnedByTheActiveFormWhichIsActiveAgainAfter) {
  HWND owner = nullptr;
  bool formEnabled = true;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    EXPECT_TRUE(box.WaitUntilActive());
    owner = GetWindow(GetActiveWindow(), GW_OWNER);
    formEnabled = IsWindowEnabled(Window()) != FALSE;
    box.PressKey(Driver::TKey::Return);
  });
  ShowMessage(PlaceShipsMessage);
  EXPECT_EQ(owner, Window());
  EXPECT_FALSE(formEnabled);
  EXPECT_TRUE(Driver::WaitUntilActive(Window())) << "the form is not active again";
}

// The box of every game message: captioned with the application's title, with no icon, the
// text in full, and one "OK" button, whatever language the system speaks; centred on the screen.
TEST_F(SystemMessageBox, TheWholeTextAndOneOKButtonCentredOnTheScreen) {
  for (const char* message : {PlaceShipsMessage, OpenFireMessage, PlayerWonMessage, PlayerLostMessage}) {
    // Checked in a call of its own, so that a failed assertion still closes the box.
    const auto check = [&](HWND window) {
      EXPECT_EQ(WindowText(window), GameTitle);
      EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, 0) << "the frame with no icon";
      RECT client;
      GetClientRect(window, &client);

      const std::vector<HWND> children = Children(window);
      ASSERT_EQ(children.size(), 2u) << message;
      const HWND label = ClassOf(children[0]) == L"Static" ? children[0] : children[1];
      const HWND button = label == children[0] ? children[1] : children[0];
      EXPECT_EQ(ClassOf(label), L"Static");
      EXPECT_EQ(GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFT) << "a text, not an icon";
      EXPECT_EQ(WindowText(label), message);
      EXPECT_EQ(ClassOf(button), L"Button");
      EXPECT_EQ(WindowText(button), "OK");

      // The label paints all of its text: as far right and as low as the text drawn on one line
      // of room to spare in its font; label and button lie inside the box.
      const RECT labelPlace = PlaceOf(label);
      const LONG width = labelPlace.right - labelPlace.left;
      const LONG height = labelPlace.bottom - labelPlace.top;
      const std::wstring text = Wide(message);
      const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0));
      const TInk whole = InkOf(2 * width, 2 * height, [&](HDC context) {
        SelectObject(context, font);
        SetBkMode(context, TRANSPARENT);
        RECT room{0, 0, 2 * width, 2 * height};
        DrawTextW(context, text.c_str(), -1, &room, DT_SINGLELINE | DT_NOPREFIX);
      });
      const TInk shown = InkOf(width, height, [&](HDC context) {
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT);
      });
      EXPECT_GE(whole.Right, 0) << message;
      EXPECT_EQ(shown.Right, whole.Right) << message << ": cut at the right";
      EXPECT_EQ(shown.Bottom, whole.Bottom) << message << ": wrapped";
      EXPECT_TRUE(Inside(labelPlace, client)) << message;
      EXPECT_TRUE(Inside(PlaceOf(button), client)) << message;
      EXPECT_LE(labelPlace.bottom, PlaceOf(button).top) << message;
      EXPECT_TRUE(CentredOnItsScreen(window)) << message;
    };
    const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      EXPECT_TRUE(box.WaitUntilActive()) << message;
      check(GetActiveWindow());
      box.PressKey(Driver::TKey::Return);
    });
    ShowMessage(message);
  }
}

// Run under a foreign locale, the test is told what the system's own message box calls its
// button there, and sees that it does: the locale is in force while ours reads "OK".
TEST_F(SystemMessageBox, TheSystemsOwnBoxSpeaksTheLocalesLanguage) {
  const char* expected = std::getenv("QUORVALE_SYSTEM_OK_LABEL");
  if (expected == nullptr) GTEST_SKIP() << "run under a foreign locale only";
  std::vector<std::string> texts;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    texts = box.Texts();
    box.PressKey(Driver::TKey::Return);
  });
  MessageBoxW(Window(), L"text", L"caption", MB_OK);
  EXPECT_EQ(texts, (std::vector<std::string>{"text", expected}));
}

}  // namespace
