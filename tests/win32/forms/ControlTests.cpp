#include <gtest/gtest.h>

#include <memory>

#include "Form.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "Win32Native.h"
#include "WindowDriver.h"

namespace {

LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

bool Installed(const wchar_t* family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, family, LF_FACESIZE);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted, [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) {
        *reinterpret_cast<bool*>(flag) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The about box's labels name Courier New; where it is missing, as under Wine, its metric twin
// stands in rather than the system's proportional fallback. The label is made, and measured,
// when its form is first shown, and grows to hold its text.
TEST(Label, CourierNewOrItsTwinInCyrillicGrowingToItsText) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 128, 40, 14);
  label.SetFont("Courier New", 11, TFontCharset::Russian);
  label.SetCaption("Quorvale Морской Бой - игра с компьютером");
  EXPECT_EQ(TNative::Handle(label), nullptr) << "made before its form is shown";
  ASSERT_TRUE(Driver::ShowAndActivate(form));
  const HWND control = TNative::Handle(label);
  ASSERT_NE(control, nullptr);

  const LOGFONTW font = FontOf(control);
  EXPECT_STREQ(font.lfFaceName, Installed(L"Courier New") ? L"Courier New" : L"Liberation Mono");
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
  const UINT dpi = GetDpiForWindow(control);
  EXPECT_EQ(font.lfHeight, -MulDiv(11, static_cast<int>(dpi), 96));

  RECT bounds;
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, TNative::Handle(form), reinterpret_cast<POINT*>(&bounds), 2);
  const HDC context = GetDC(control);
  const HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE text{};
  const std::wstring caption = L"Quorvale Морской Бой - игра с компьютером";
  GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &text);
  SelectObject(context, old);
  ReleaseDC(control, context);
  EXPECT_EQ(bounds.left, MulDiv(14, static_cast<int>(dpi), 96));
  EXPECT_EQ(bounds.top, MulDiv(128, static_cast<int>(dpi), 96));
  EXPECT_GE(bounds.right - bounds.left, text.cx);
  form.Close();
}

// Windows takes a '&' as the mark of a mnemonic; the captions show it as it stands.
TEST(Captions, ShowAnAmpersandAsItStands) {
  TForm form;
  TButton button(form);
  button.SetCaption("Да & нет");
  TMainMenu menu;
  TMenuItem top("Игра & Справка");
  TMenuItem item("Один & два");
  menu.Add(top);
  top.Add(item);
  form.SetMenu(menu);
  ASSERT_TRUE(Driver::ShowAndActivate(form));

  wchar_t text[64];
  GetWindowTextW(TNative::Handle(button), text, 64);
  EXPECT_STREQ(text, L"Да && нет");
  EXPECT_EQ(button.Caption(), "Да & нет");
  GetMenuStringW(TNative::Bar(menu), 0, text, 64, MF_BYPOSITION);
  EXPECT_STREQ(text, L"Игра && Справка");
  GetMenuStringW(TNative::Submenu(top), TNative::Command(item), text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Один && два");
  form.Close();
}

// A Win32 menu has no hidden entries: a hidden item leaves its menu, and comes back in its place.
TEST(MenuItem, HiddenItemsLeaveTheirMenuAndComeBackInPlace) {
  TForm form;
  TMainMenu menu;
  TMenuItem game("Игра");
  TMenuItem easy("Легко");
  TMenuItem exit("Выход");
  menu.Add(game);
  game.Add(easy);
  game.Add(exit);
  form.SetMenu(menu);
  const HMENU items = TNative::Submenu(game);
  easy.SetChecked(true);
  easy.SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(items), 1);
  EXPECT_EQ(GetMenuItemID(items, 0), TNative::Command(exit));
  easy.SetVisible(true);
  EXPECT_EQ(GetMenuItemCount(items), 2);
  EXPECT_EQ(GetMenuItemID(items, 0), TNative::Command(easy));
  EXPECT_NE(GetMenuState(items, TNative::Command(easy), MF_BYCOMMAND) & MF_CHECKED, 0u) << "keeps its check mark";
}

// A bar that goes before its items leaves every one of them in no menu, free to change.
TEST(MainMenu, ItsItemsLiveOnInNoMenuWhenItGoesFirst) {
  TForm form;
  TMenuItem game("Игра");
  TMenuItem help("Справка");
  TMenuItem about("Об игре");
  TMenuItem spare("Временный");
  auto menu = std::make_unique<TMainMenu>();
  for (TMenuItem* item : {&game, &help, &spare}) menu->Add(*item);
  help.Add(about);
  form.SetMenu(*menu);
  menu.reset();
  EXPECT_EQ(GetMenu(TNative::Handle(form)), nullptr);
  for (TMenuItem* item : {&game, &help, &spare}) {
    EXPECT_EQ(TNative::ParentMenu(*item), nullptr) << item->Caption();
    EXPECT_EQ(TNative::MenuWindow(*item), nullptr) << item->Caption();
    item->SetCaption(item->Caption() + "!");
  }
  EXPECT_EQ(TNative::ParentMenu(about), TNative::Submenu(help)) << "the submenu stays its item's";
}

}  // namespace
