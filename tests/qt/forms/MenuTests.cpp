#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "Image.h"
#include "Menus.h"
#include "UserSteps.h"
#include "QtNative.h"

namespace {

// A form with the menu bar shown, as the user meets it.
class MenuBar : public ::testing::Test {
protected:
  // Call it once the items are in Menu. It returns void because gtest's ASSERT macros need that,
  // and a failed one leaves only this function.
  void ShowForm() {
    Form.SetMenu(Menu);
    Form.SetClientSize(400, 200);
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(Form)));
    // Bar is null until this line, so Open works only after ShowForm.
    Bar = TNative::Widget(Form).findChild<QMenuBar*>();
    ASSERT_NE(Bar, nullptr);
  }

  // Opens the item's menu with a click on the bar.
  QMenu* Open(const TMenuItem& item) {
    // The action's rectangle is in the bar's own coordinates, so its centre can be passed as the
    // click position unchanged.
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(&TNative::Action(item)).center());
    QMenu* menu = TNative::Action(item).menu();
    // The wait keeps events running until the popup is up. It is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << item.Caption();
    return menu;
  }

  // Members are destroyed in reverse order, so the form goes before the menu it was given. The
  // items are locals of each test body and go before both.
  TMainMenu Menu;
  TForm Form;
  // Not owned here: it is a child of the form's widget.
  QMenuBar* Bar = nullptr;
};

// The game moves the marks itself; a choice must not flip them on the way.
TEST_F(MenuBar, ChoosingAnItemLeavesItsCheckMarkAsSetCheckedLeftIt) {
  TMenuItem game("Игра");
  TMenuItem easy("Легко");
  TMenuItem normal("Нормально");
  Menu.Add(game);
  game.Add(easy);
  game.Add(normal);
  int clicks = 0;
  for (TMenuItem* item : {&easy, &normal})
    item->OnClick = [&, item](TObject* sender) {
      EXPECT_EQ(sender, item);
      ++clicks;
    };
  easy.SetChecked(true);
  ShowForm();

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

TEST_F(MenuBar, AnInvisibleTopLevelItemKeepsItsWholeMenuOutOfReach) {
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
  for (int x = 0; x < Bar->width(); ++x)
    ASSERT_NE(Bar->actionAt({x, Bar->height() / 2}), &TNative::Action(hidden)) << "at x " << x;

  // Stepping through the bar with the arrow keys passes the hidden menu by.
  QMenu* menu = Open(game);
  for (const TMenuItem* expected : {&help, &game, &help}) {
    QTest::keyClick(menu, Qt::Key_Right);
    menu = TNative::Action(*expected).menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << expected->Caption();
    EXPECT_FALSE(TNative::Action(hidden).menu()->isVisible());
  }
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_FALSE(newGameRan);
}

// Qt's screen-reader interface of a bar lists every action in it, hidden ones too.
TEST_F(MenuBar, AScreenReaderFindsNeitherAnInvisibleTopLevelItemNorItsMenuUntilItIsShownInItsPlace) {
  TMenuItem game("Игра");
  TMenuItem hidden("Временный");
  TMenuItem help("Справка");
  TMenuItem exitItem("Выход");
  TMenuItem newGame("Новая игра");
  TMenuItem about("Об игре");
  for (TMenuItem* item : {&game, &hidden, &help}) Menu.Add(*item);
  game.Add(exitItem);
  hidden.Add(newGame);
  help.Add(about);
  hidden.SetVisible(false);
  ShowForm();

  const auto readBar = [this] {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Bar);
    QStringList read;
    for (int index = 0; index < bar->childCount(); ++index) {
      QAccessibleInterface* item = bar->child(index);
      read << item->text(QAccessible::Name);
      for (int below = 0; below < item->childCount(); ++below)
        for (int entry = 0; entry < item->child(below)->childCount(); ++entry)
          read << "  " + item->child(below)->child(entry)->text(QAccessible::Name);
    }
    return read.join('|').toStdString();
  };
  EXPECT_EQ(readBar(), "Игра|  Выход|Справка|  Об игре");
  hidden.SetVisible(true);
  EXPECT_EQ(readBar(), "Игра|  Выход|Временный|  Новая игра|Справка|  Об игре");
}

// The game's main window as the keyboard meets it: a menu bar over a board that takes no keys.
struct KeyboardMenuForm {
  // The form is shown but may not be active yet when this returns, so each test waits for
  // activation before it sends keys.
  KeyboardMenuForm() {
    Menu.Add(Game);
    Menu.Add(Help);
    Game.Add(Easy);
    Game.Add(Normal);
    Help.Add(About);
    // Each choice appends its caption and a semicolon, so "Легко;" proves that one item ran
    // exactly once. The handlers keep this, so the object must stay where it was built.
    for (TMenuItem* item : {&Easy, &Normal, &About})
      item->OnClick = [this, item](TObject*) { Chosen += item->Caption() + ";"; };
    Form.SetMenu(Menu);
    Form.SetClientSize(400, 200);
    Board.SetAlign(alClient);
    Form.Show();
  }

  QWidget& Window() const { return TNative::Widget(Form); }
  QMenuBar& Bar() const { return TNative::Bar(Menu); }

  // Where the keyboard's keys go: to the menu that is down, else to the focus in the window.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    // QTest delivers a key to the widget it is given, so the receiver is looked up afresh for
    // every key: opening or closing a menu changes it.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr)
      QTest::keyClick(popup, key, modifiers);
    else
      QTest::keyClick(Window().focusWidget() != nullptr ? Window().focusWidget() : &Window(), key, modifiers);
  }

  // The form is declared after the menu and items, so it is destroyed before them; the board needs
  // the form already built.
  TMainMenu Menu;
  TMenuItem Game{"Игра"};
  TMenuItem Help{"Справка"};
  TMenuItem Easy{"Легко"};
  TMenuItem Normal{"Нормально"};
  TMenuItem About{"Об игре"};
  TForm Form;
  TImage Board{Form};
  std::string Chosen;
};

// The style is the application's; a test that changes it puts it back.
class StyleRestorer {
public:
  // The name is kept, not the pointer, because QApplication deletes the old style when another is
  // set.
  StyleRestorer() : Saved(QApplication::style()->name()) {}
  ~StyleRestorer() { QApplication::setStyle(Saved); }
  StyleRestorer(const StyleRestorer&) = delete;
  StyleRestorer& operator=(const StyleRestorer&) = delete;

private:
  QString Saved;
};

// Fusion's bar answers no F10, and a lone Alt only marks its first item, which Fusion draws as
// nothing; the Windows style marks it visibly. Both drop the first menu down.
TEST(MenuKeyboard, F10OrALoneAltOpensTheMenuBarOnEveryStyleThenArrowsEnterAndEscWork) {
  struct Opener {
    const char* Name;
    Qt::Key Key;
  };
  const Opener openers[] = {{"F10", Qt::Key_F10}, {"Alt", Qt::Key_Alt}};
  for (const char* style : {"Fusion", "Windows"}) {
    for (const Opener& opener : openers) {
      // Declared ahead of the forms, so the old style returns only after they are gone.
      const StyleRestorer restorer;
      ASSERT_NE(QApplication::setStyle(style), nullptr) << style;
      const std::string name = std::string(style) + ", " + opener.Name;
      {
        KeyboardMenuForm form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window())) << name;
        form.Type(opener.Key);
        EXPECT_EQ(QApplication::activePopupWidget(), TNative::Action(form.Game).menu()) << name << ": the first menu is down";
        // One Down reaches the first entry, so Return must choose Easy.
        form.Type(Qt::Key_Down);
        form.Type(Qt::Key_Return);
        EXPECT_EQ(form.Chosen, "Легко;") << name;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        EXPECT_EQ(form.Bar().activeAction(), nullptr) << name << ": the bar is left after a choice";
      }
      {
        KeyboardMenuForm form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window())) << name;
        form.Type(opener.Key);
        // Right goes from Game to Help, whose only entry is About.
        form.Type(Qt::Key_Right);
        form.Type(Qt::Key_Down);
        form.Type(Qt::Key_Return);
        EXPECT_EQ(form.Chosen, "Об игре;") << name << ": Right moves to the next menu";
      }
      {
        KeyboardMenuForm form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window())) << name;
        form.Type(opener.Key);
        form.Type(Qt::Key_Down);
        form.Type(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name << ": Esc closes the menu";
        // A style that highlights the bar's item from the keyboard keeps it until a second Esc.
        form.Type(Qt::Key_Escape);
        EXPECT_EQ(form.Bar().activeAction(), nullptr) << name;
        EXPECT_EQ(form.Chosen, "") << name;
        // Leaving with Esc must not use up the opener: the same key has to drop the first menu
        // down again.
        form.Type(opener.Key);
        EXPECT_EQ(QApplication::activePopupWidget(), TNative::Action(form.Game).menu()) << name << ": it opens again";
      }
    }
  }
}

// Qt's bar gave the window's focus back to its control each time it changed menus, and Qt tells
// a screen reader of every such move: Orca took it for the focus leaving the menus, and read the
// board instead of the menu. The control has the focus back once the menus are closed, however
// they close. (The offscreen platform has no screen reader's interface to listen to; the focus
// itself is read.)
TEST(MenuKeyboard, LeftAndRightGoFromMenuToMenuAndTheBoardTakesNoFocusUntilTheMenusClose) {
  struct Closing {
    const char* Name;
    std::vector<Qt::Key> Keys;
    const char* Chosen;
  };
  const Closing closings[] = {
      {"a choice", {Qt::Key_Return}, "Легко;"},
      {"Esc twice", {Qt::Key_Escape, Qt::Key_Escape}, ""},
  };
  for (const char* style : {"Fusion", "Windows"}) {
    for (const Closing& closing : closings) {
      const StyleRestorer restorer;
      ASSERT_NE(QApplication::setStyle(style), nullptr) << style;
      const std::string name = std::string(style) + ", " + closing.Name;
      KeyboardMenuForm form;
      QWidget& board = TNative::Widget(form.Board);
      board.setFocusPolicy(Qt::StrongFocus);
      board.setFocus();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window())) << name;
      ASSERT_TRUE(board.hasFocus()) << name;

      form.Type(Qt::Key_F10);
      for (const TMenuItem* next : {&form.Help, &form.Game, &form.Help, &form.Game}) {
        form.Type(next == &form.Help ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(QApplication::activePopupWidget(), TNative::Action(*next).menu()) << name << ": " << next->Caption();
        EXPECT_FALSE(board.hasFocus()) << name << ": the board took the focus on the way to " << next->Caption();
      }

      for (const Qt::Key key : closing.Keys) form.Type(key);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
      // The offscreen platform gives the window no focus back once a menu has gone, as a
      // window manager does.
      form.Window().activateWindow();
      EXPECT_TRUE(QTest::qWaitFor([&] { return board.hasFocus(); })) << name << ": the board has the focus back";
      EXPECT_EQ(form.Chosen, closing.Chosen) << name;
    }
  }
}

// Alt is also the first key of Alt+F4 and of a click with Alt held: those open no menu.
TEST(MenuKeyboard, AltWithAnythingElseBetweenItsPressAndReleaseOpensNothing) {
  struct Between {
    const char* Name;
    // Runs while Alt is held down.
    std::function<void(KeyboardMenuForm&)> Do;
  };
  const Between betweens[] = {
      {"a key", [](KeyboardMenuForm& form) { QTest::keyClick(&form.Window(), Qt::Key_X, Qt::AltModifier); }},
      {"a click on the board",
       [](KeyboardMenuForm& form) {
         const QWidget* board = &TNative::Widget(form.Board);
         QTest::mouseClick(WindowOf(board), Qt::LeftButton, Qt::AltModifier, InWindow(board, {50, 50}));
       }},
  };
  for (const char* style : {"Fusion", "Windows"}) {
    for (const Between& between : betweens) {
      const StyleRestorer restorer;
      ASSERT_NE(QApplication::setStyle(style), nullptr) << style;
      KeyboardMenuForm form;
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window())) << style;
      // Press and release are sent apart, since a keyClick would leave no room for the step
      // between them.
      QTest::keyPress(&form.Window(), Qt::Key_Alt);
      between.Do(form);
      QTest::keyRelease(&form.Window(), Qt::Key_Alt);
      // A bar can have an active item with no popup down, so both are checked.
      EXPECT_EQ(form.Bar().activeAction(), nullptr) << style << ", " << between.Name;
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << style << ", " << between.Name;
    }
  }
}

TEST(MenuItemCaption, ShowsAsItStandsWithNoMnemonicAndADashMakesABareSeparator) {
  struct Case {
    const char* Caption;
    bool Separator;
  };
  // In Qt's action text an ampersand marks the next letter as a mnemonic, so "&Игра" passed on
  // unchanged would gain one.
  const Case cases[] = {{"Выход", false}, {"&Игра", false}, {"Tom & Jerry", false}, {"-", true}};
  for (const Case& c : cases) {
    TMenuItem item(c.Caption);
    EXPECT_EQ(item.Caption(), c.Caption);
    EXPECT_TRUE(QKeySequence::mnemonic(TNative::Action(item).text()).isEmpty()) << c.Caption;
    EXPECT_EQ(TNative::Action(item).isSeparator(), c.Separator) << c.Caption;
    // The text must be empty for the dash and for no other caption here.
    EXPECT_EQ(TNative::Action(item).text().isEmpty(), c.Separator) << c.Caption << ": a separator is a bare line";
    EXPECT_TRUE(TNative::Action(item).shortcut().isEmpty()) << c.Caption;
  }
}

}  // namespace
