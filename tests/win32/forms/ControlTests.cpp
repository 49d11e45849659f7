#include <gtest/gtest.h>

#include <memory>

#include "Form.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "Win32Native.h"
#include "WindowDriver.h"

namespace {

// A label's window is made when its form is first shown, not with the label: the about box,
// made at start-up, is seldom shown.
TEST(Label, IsMadeWhenItsFormIsFirstShown) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 128, 40, 14);
  label.SetCaption("Quorvale Морской Бой");
  EXPECT_EQ(TNative::Handle(label), nullptr) << "made before its form is shown";
  ASSERT_TRUE(Driver::ShowAndActivate(form));
  EXPECT_NE(TNative::Handle(label), nullptr);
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
