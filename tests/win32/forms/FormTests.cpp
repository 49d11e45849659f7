#include <gtest/gtest.h>

#include "Form.h"
#include "Menus.h"
#include "Scale.h"
#include "ScreenCentring.h"
#include "Win32Native.h"
#include "WindowDriver.h"

namespace {

DWORD Style(const TForm& form) { return static_cast<DWORD>(GetWindowLongPtrW(TNative::Handle(form), GWL_STYLE)); }
DWORD ExtendedStyle(const TForm& form) {
  return static_cast<DWORD>(GetWindowLongPtrW(TNative::Handle(form), GWL_EXSTYLE));
}

// The frame is the one Windows gives the client size, menu bar included, at the screen's dpi.
TEST(FormFrame, HoldsTheClientSizeBelowTheMenuBar) {
  struct Case {
    const char* Name;
    bool Menu;
    TFormBorderStyle Border;
  };
  const Case cases[] = {{"main window", true, bsSizeable}, {"no menu", false, bsSizeable}, {"dialog", false, bsDialog}};
  for (const Case& c : cases) {
    TMainMenu menu;
    TMenuItem game("Игра");
    menu.Add(game);
    TForm form;
    form.SetClientSize(563, 292);
    form.SetBorderStyle(c.Border);
    if (c.Menu) form.SetMenu(menu);
    ASSERT_TRUE(Driver::ShowAndActivate(form)) << c.Name;
    const HWND window = TNative::Handle(form);
    const UINT dpi = GetDpiForWindow(window);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, ToDevice(563, dpi)) << c.Name;
    EXPECT_EQ(client.bottom, ToDevice(292, dpi)) << c.Name;
    RECT expected{0, 0, client.right, client.bottom};
    AdjustWindowRectExForDpi(&expected, Style(form), c.Menu, ExtendedStyle(form), dpi);
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, expected.right - expected.left) << c.Name;
    EXPECT_EQ(frame.bottom - frame.top, expected.bottom - expected.top) << c.Name;
    EXPECT_EQ(GetMenu(window) != nullptr, c.Menu) << c.Name;
    form.Close();
  }
}

// The main window: sizeable, with the system menu and minimise but no maximise; the about box:
// a fixed dialog frame with no icon and neither button.
TEST(FormFrame, SizeableWithoutMaximiseOrAFixedDialog) {
  TForm main;
  main.SetBorderStyle(bsSizeable);
  main.SetBorderIcons(biSystemMenu | biMinimize);
  EXPECT_EQ(Style(main) & (WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            static_cast<DWORD>(WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX));
  EXPECT_EQ(ExtendedStyle(main) & WS_EX_DLGMODALFRAME, 0u);

  TForm dialog;
  dialog.SetBorderStyle(bsDialog);
  EXPECT_EQ(Style(dialog) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
  EXPECT_NE(ExtendedStyle(dialog) & WS_EX_DLGMODALFRAME, 0u) << "the dialog frame, which shows no icon";
}

// By its outer frame, on the screen it is shown on.
TEST(FormPosition, CentredOnTheScreenWhenFirstShown) {
  TForm form;
  form.SetClientSize(311, 224);
  form.SetBorderStyle(bsDialog);
  form.SetPosition(poScreenCenter);
  ASSERT_TRUE(Driver::ShowAndActivate(form));
  EXPECT_TRUE(CentredOnItsScreen(TNative::Handle(form)));
  form.Close();
}

}  // namespace
