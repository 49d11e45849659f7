/*
 * Clicks and keys its way through a real Qt menu bar to check that menu items keep the marks,
 * visibility and captions the program gave them. The fixture holds the menu, the form and the bar
 * found in it. A test first adds its items, then calls ShowForm, and only then Open, which needs
 * the bar. The caption test does without a form and reads the native actions directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "Form.h"
#include "Menus.h"
#include "QtNative.h"

namespace {

// A form with the menu bar shown, as the user meets it.
class MenuBarTest : public ::testing::Test {
protected:
  // Finds the native bar once the window is exposed, so that the item positions Open clicks on are
  // laid out.
  void ShowForm() {
    Form.SetMenu(Menu);
    Form.SetClientSize(400, 200);
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(Form)));
    Bar = TNative::Widget(Form).findChild<QMenuBar*>();
    ASSERT_NE(Bar, nullptr);
  }

  // Opens the item's menu with a click on the bar.
  QMenu* Open(const TMenuItem& item) {
    // The action's rectangle is in the bar's own coordinates, so its centre can be clicked as it
    // is.
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(&TNative::Action(item)).center());
    QMenu* menu = TNative::Action(item).menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << item.Caption();
    return menu;
  }

  TMainMenu Menu;
  TForm Form;
  // Null until ShowForm has run; it belongs to the form's widget and is not deleted here.
  QMenuBar* Bar = nullptr;
};

// The game moves the marks itself; a choice must not flip them on the way.
TEST_F(MenuBarTest, ChoosingAnItemLeavesItsCheckMarkAsSetCheckedLeftIt) {
  TMenuItem game("Игра");
  TMenuItem easy("Легко");
  TMenuItem normal("Нормально");
  Menu.Add(game);
  game.Add(easy);
  game.Add(normal);
  int clicks = 0;
  // The loop variable is captured by value, so each handler compares the sender with its own item.
  for (TMenuItem* item : {&easy, &normal})
    item->OnClick = [&, item](TObject* sender) {
      EXPECT_EQ(sender, item);
      ++clicks;
    };
  easy.SetChecked(true);
  ShowForm();

  // Easy starts checked and normal unchecked, so both directions of a flip are covered: Qt
  // toggling on a choice would clear easy in the first round or mark normal in the second. The
  // last round chooses easy once more, after the other item was used.
  for (TMenuItem* item : {&easy, &normal, &easy}) {
    QMenu* menu = Open(game);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&TNative::Action(*item)).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(easy.Checked());
    EXPECT_TRUE(TNative::Action(easy).isChecked()) << "after choosing " << item->Caption();
    EXPECT_FALSE(normal.Checked());
    EXPECT_FALSE(TNative::Action(normal).isChecked()) << "after choosing " << item->Caption();
  }
  EXPECT_EQ(clicks, 3);
}

TEST_F(MenuBarTest, AnInvisibleTopLevelItemKeepsItsWholeMenuOutOfReach) {
  TMenuItem game("Игра");
  TMenuItem hidden("Временный");
  TMenuItem help("Справка");
  TMenuItem newGame("Новая игра");
  TMenuItem exitItem("Выход");
  TMenuItem about("Об игре");
  Menu.Add(game);
  Menu.Add(hidden);
  Menu.Add(help);
  game.Add(exitItem);
  hidden.Add(newGame);
  help.Add(about);
  hidden.SetVisible(false);
  bool newGameRan = false;
  newGame.OnClick = [&](TObject*) { newGameRan = true; };
  ShowForm();

  EXPECT_FALSE(hidden.Visible());
  // Probes each pixel column at half the bar's height, so even a one-pixel remnant of the hidden
  // item would be found.
  for (int x = 0; x < Bar->width(); ++x)
    ASSERT_NE(Bar->actionAt({x, Bar->height() / 2}), &TNative::Action(hidden)) << "at x " << x;

  // Stepping through the bar with the arrow keys passes the hidden menu by.
  QMenu* menu = Open(game);
  // Game, hidden and help were added in that order, so the first Right must jump from game to
  // help. The second wraps round to game and the third skips the hidden item again.
  for (const TMenuItem* expected : {&help, &game, &help}) {
    QTest::keyClick(menu, Qt::Key_Right);
    menu = TNative::Action(*expected).menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << expected->Caption();
    EXPECT_FALSE(TNative::Action(hidden).menu()->isVisible());
  }
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_FALSE(newGameRan);
}

TEST(MenuItemCaption, ShowsAsItStandsWithNoMnemonicAndADashMakesABareSeparator) {
  struct Case {
    const char* Caption;
    bool Separator;
  };
  // The second and third captions hold an ampersand that Qt would read as a mnemonic mark if it
  // were passed on as it is.
  const Case cases[] = {{"Выход", false}, {"&Игра", false}, {"Tom & Jerry", false}, {"-", true}};
  for (const Case& c : cases) {
    TMenuItem item(c.Caption);
    EXPECT_EQ(item.Caption(), c.Caption);
    EXPECT_TRUE(QKeySequence::mnemonic(TNative::Action(item).text()).isEmpty()) << c.Caption;
    EXPECT_EQ(TNative::Action(item).isSeparator(), c.Separator) << c.Caption;
    // Works both ways: the dash must leave the action's text empty, though Caption still returns
    // it, and an ordinary caption must not be empty.
    EXPECT_EQ(TNative::Action(item).text().isEmpty(), c.Separator) << c.Caption << ": a separator is a bare line";
    EXPECT_TRUE(TNative::Action(item).shortcut().isEmpty()) << c.Caption;
  }
}

}  // namespace
