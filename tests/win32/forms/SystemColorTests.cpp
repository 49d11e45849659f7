#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "DevicePicture.h"
#include "MessageStandIn.h"
#include "Scale.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Win32Native.h"
#include "Win32Driver.h"
#include "WindowDriver.h"

namespace {

// The colours of a scheme that the forms take: the face of dialogs, the text on it, and the
// text of windows, which the labels must not take.
struct TScheme {
  COLORREF Face;
  COLORREF ButtonText;
  COLORREF WindowText;
};

constexpr int SchemeElements[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOWTEXT};

TScheme DesktopScheme() {
  return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_WINDOWTEXT)};
}

// Dark dialogs with light text on them, while the windows keep their black text.
constexpr TScheme DarkScheme{RGB(45, 45, 48), RGB(230, 230, 230), RGB(0, 0, 0)};

void SetScheme(const TScheme& scheme) {
  const COLORREF values[] = {scheme.Face, scheme.ButtonText, scheme.WindowText};
  SetSysColors(3, SchemeElements, values);
}

// Brings the desktop's scheme back when it goes, also when a failed assertion ends the test
// early: Wine hands the scheme set here to every program started meanwhile.
class TSchemeRestorer {
public:
  TSchemeRestorer() : Desktop(DesktopScheme()) {}
  ~TSchemeRestorer() { SetScheme(Desktop); }
  TSchemeRestorer(const TSchemeRestorer&) = delete;
  TSchemeRestorer& operator=(const TSchemeRestorer&) = delete;

  const TScheme Desktop;
};

// A scheme set before the windows are made, and one set while they are shown. SetSysColors
// tells every window of the change, but under Wine only this program's GetSysColor follows it.
struct Case {
  const char* Name;
  bool DarkFromTheStart;
  bool DarkWhileShown;
};
constexpr Case Cases[] = {
    {"the desktop's own scheme", false, false},
    {"a dark scheme from the start", true, true},
    {"a dark scheme chosen while shown", false, true},
    {"back from a dark scheme while shown", true, false},
};

int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The client area of a window as the screen shows it, each logical pixel read by its top-left
// device pixel.
class TScreenShot {
public:
  explicit TScreenShot(HWND window) : Dpi(GetDpiForWindow(window)) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Width = client.right;
    Height = client.bottom;
    const HDC screen = GetDC(nullptr);
    Pixels = DevicePicture(Width, Height, [&](HDC context) {
      BitBlt(context, 0, 0, Width, Height, screen, origin.x, origin.y, SRCCOPY);
    });
    ReleaseDC(nullptr, screen);
  }

  COLORREF Pixel(std::int32_t x, std::int32_t y) const {
    const std::uint32_t word = Pixels[static_cast<std::size_t>(ToDevice(y, Dpi)) * static_cast<std::size_t>(Width) +
                                      static_cast<std::size_t>(ToDevice(x, Dpi))];
    return RGB((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
  }

  // How near the pixels of the logical box come to the colour: 0 where one of them is that colour.
  int NearestTo(RECT box, COLORREF color) const {
    int nearest = 255 * 3;
    for (std::int32_t y = box.top; y < box.bottom; ++y)
      for (std::int32_t x = box.left; x < box.right; ++x) nearest = std::min(nearest, Distance(Pixel(x, y), color));
    return nearest;
  }

private:
  UINT Dpi;
  LONG Width = 0;
  LONG Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// The frame of a window on the screen, in screen pixels.
RECT Frame(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return frame;
}

// Runs the case around making and showing a window: the scheme it starts with, and the one it
// changes to while shown; gives the scheme shown in the end.
class TSchemeSteps {
public:
  explicit TSchemeSteps(const Case& c) : C(c) {
    if (C.DarkFromTheStart) SetScheme(DarkScheme);
  }

  TScheme WhileShown() const {
    if (C.DarkWhileShown != C.DarkFromTheStart) SetScheme(C.DarkWhileShown ? DarkScheme : Restorer.Desktop);
    return C.DarkWhileShown ? DarkScheme : Restorer.Desktop;
  }

private:
  const TSchemeRestorer Restorer;
  const Case& C;
};

// The about box's face and labels take the scheme's; a label of a dark dialog that took the
// windows' text colour would be black on dark grey.
TEST(SystemColors, TheAboutBoxTakesTheSchemesFaceAndButtonText) {
  for (const Case& c : Cases) {
    const TSchemeSteps steps(c);
    TAboutBox about;
    ASSERT_TRUE(Driver::ShowAndActivate(about)) << c.Name;
    const TScheme scheme = steps.WhileShown();
    ASSERT_TRUE(Driver::WaitUntilOnScreen(TNative::Handle(about))) << c.Name;
    const TScreenShot shot(TNative::Handle(about));

    EXPECT_EQ(shot.Pixel(290, 30), scheme.Face) << c.Name << ": the face beside the labels";
    EXPECT_EQ(shot.Pixel(260, 110), scheme.Face) << c.Name << ": the label has no background of its own";
    EXPECT_EQ(shot.Pixel(80, 70), scheme.Face) << c.Name << ": beside the picture";
    const RECT title{14, 8, 94, 22};
    EXPECT_LE(shot.NearestTo(title, scheme.ButtonText), 60) << c.Name << ": the strokes are in the button text's colour";
    about.Close();
  }
}

// Beside the boards the canvas keeps its own white and black; the face shows where the window
// is larger than the boards' surface.
TEST(SystemColors, TheMainWindowShowsTheSchemesFaceBesideTheBoardsOwnColours) {
  for (const Case& c : Cases) {
    const TSchemeSteps steps(c);
    const TMessageStandIn standIn([](const std::string&) {});
    TForm1 form;
    ASSERT_TRUE(Driver::ShowAndActivate(form)) << c.Name;
    Driver::Choose(form.N7);
    const std::int32_t surfaceWidth = form.ClientWidth();
    const std::int32_t surfaceHeight = form.ClientHeight();
    form.SetClientSize(surfaceWidth + 40, surfaceHeight + 30);
    const RECT grown = Frame(TNative::Handle(form));
    const TScheme scheme = steps.WhileShown();
    ASSERT_TRUE(Driver::WaitUntilOnScreen(TNative::Handle(form), grown)) << c.Name << ": the grown window on the screen";
    const TScreenShot shot(TNative::Handle(form.Image1));

    const TBoardFrame frame = LeftBoardFrame(form.Geometry);
    EXPECT_EQ(shot.Pixel(10, 10), RGB(255, 255, 255)) << c.Name << ": the canvas's white beside the boards";
    EXPECT_EQ(shot.Pixel(static_cast<std::int32_t>(frame.Left), static_cast<std::int32_t>(frame.Top)), RGB(0, 0, 0))
        << c.Name << ": the frame's black";
    EXPECT_EQ(shot.Pixel(surfaceWidth + 20, 10), scheme.Face) << c.Name << ": right of the boards' surface";
    EXPECT_EQ(shot.Pixel(10, surfaceHeight + 15), scheme.Face) << c.Name << ": below it";
    form.Close();
  }
}

}  // namespace
