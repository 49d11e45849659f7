/*
 * Shows real forms and reads the Qt widgets and windows beneath them, to check that what is set
 * through the form's interface reaches the screen: client size, frame buttons and icon, accessible
 * role, position and activation. The table-driven tests build fresh objects for each row and put
 * the row's name in their failure messages. Checks that depend on the native window first wait for
 * it to be exposed or active, since showing is finished by the event loop. The centring arithmetic
 * is also checked on plain rectangles, where frames and work areas can be chosen freely.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <vector>

#include "BlankIcon.h"
#include "Form.h"
#include "Menus.h"
#include "QtNative.h"
#include "ScreenCentre.h"

namespace {

// Null when the form has no menu bar among its children, so a caller must know that a menu was set
// before using the result.
QMenuBar* MenuBarOf(const TForm& form) { return TNative::Widget(form).findChild<QMenuBar*>(); }

// By the outer frame; the offscreen platform gives every window one 2 pixels wide all round.
bool CentredOnScreen(const QWidget* window) {
  // QRect::center() is in whole pixels and drops a half, so an exactly centred window can still
  // seem one pixel off. The limit is on the sum of both axes: one pixel off in x and one in y
  // fails.
  const QPoint offset = window->frameGeometry().center() - window->screen()->availableGeometry().center();
  return offset.manhattanLength() <= 1;
}

TEST(FormClientSize, IsTheAreaBelowTheMenuBarShownOrNot) {
  struct Case {
    const char* Name;
    bool Menu;
    bool MenuFirst;
    TFormBorderStyle Style;
  };
  const Case cases[] = {
      {"menu set after the size", true, false, bsSizeable},
      {"menu set before the size", true, true, bsSizeable},
      {"no menu", false, false, bsSizeable},
      {"dialog frame", false, false, bsDialog},
  };
  for (const Case& c : cases) {
    // The menu and its item are declared before the form, so they are destroyed after it and the
    // form never holds a menu that has gone.
    TMainMenu menu;
    TMenuItem game("Игра");
    menu.Add(game);
    TForm form;
    if (c.Menu && c.MenuFirst) form.SetMenu(menu);
    form.SetClientSize(563, 292);
    form.SetBorderStyle(c.Style);
    if (c.Menu && !c.MenuFirst) form.SetMenu(menu);
    EXPECT_EQ(form.ClientWidth(), 563) << c.Name << ", before showing";
    EXPECT_EQ(form.ClientHeight(), 292) << c.Name << ", before showing";

    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form))) << c.Name;
    const QMenuBar* bar = MenuBarOf(form);
    // Without a menu the bar may be null; the condition keeps it from being read and makes the
    // sums below hold with a height of 0.
    const int barHeight = c.Menu ? bar->height() : 0;
    if (c.Menu) {
      EXPECT_GT(barHeight, 0) << c.Name;
      EXPECT_EQ(bar->geometry(), QRect(0, 0, 563, barHeight)) << c.Name;
      EXPECT_TRUE(bar->isVisible()) << c.Name;
    }
    EXPECT_EQ(TNative::Client(form).geometry(), QRect(0, barHeight, 563, 292)) << c.Name;
    // The bar adds to the window's height and takes nothing from the client: a bar of 22 pixels
    // would make the window 314 high for a client of 292.
    EXPECT_EQ(TNative::Widget(form).size(), QSize(563, 292 + barHeight)) << c.Name;
    EXPECT_EQ(form.ClientWidth(), 563) << c.Name;
    EXPECT_EQ(form.ClientHeight(), 292) << c.Name;

    // The user drags the frame: a sizeable window gives the client all the new room, a
    // dialog frame keeps its size.
    TNative::Widget(form).resize(700, 400);
    const QSize expected = c.Style == bsSizeable ? QSize(700, 400 - barHeight) : QSize(563, 292);
    EXPECT_EQ(TNative::Client(form).size(), expected) << c.Name;
  }
}

TEST(FormFrame, OffersTheTitleBarButtonsAndIconItIsGiven) {
  struct Case {
    const char* Name;
    // Set before Style, so that the last row proves a dialog frame's fixed size and missing icon
    // are undone.
    TFormBorderStyle Before;
    TFormBorderStyle Style;
    TBorderIcons Icons;
    Qt::WindowType Type;
    bool Minimize;
    bool Maximize;
  };
  const Case cases[] = {
      {"main window", bsSizeable, bsSizeable, biSystemMenu | biMinimize, Qt::Window, true, false},
      {"sizeable with every button", bsSizeable, bsSizeable, biSystemMenu | biMinimize | biMaximize, Qt::Window, true, true},
      {"dialog", bsSizeable, bsDialog, biSystemMenu | biMinimize | biMaximize, Qt::Dialog, false, false},
      {"sizeable after a dialog frame", bsDialog, bsSizeable, biSystemMenu, Qt::Window, false, false},
  };
  // With an application icon set, a sizeable window has one to inherit, so the blank icon expected
  // of a dialog must come from its frame.
  QPixmap red(16, 16);
  red.fill(Qt::red);
  const QIcon saved = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(red));
  for (const Case& c : cases) {
    TForm form;
    form.SetBorderStyle(c.Before);
    form.SetBorderStyle(c.Style);
    form.SetBorderIcons(c.Icons);
    form.SetClientSize(300, 200);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form))) << c.Name;
    const Qt::WindowFlags flags = TNative::Widget(form).windowHandle()->flags();
    // The whole type is compared because Qt::Dialog includes the bit of Qt::Window; testing that
    // bit alone would pass for a dialog too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.Type) << c.Name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.Name;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.Minimize) << c.Name;
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.Maximize) << c.Name;
    // Equal minimum and maximum sizes are how Qt fixes a window's size; a widget left alone has
    // them far apart.
    const bool fixed = TNative::Widget(form).minimumSize() == TNative::Widget(form).maximumSize();
    EXPECT_EQ(fixed, c.Style == bsDialog) << c.Name;
    EXPECT_EQ(BlankIcon(*TNative::Widget(form).windowHandle()), c.Style == bsDialog) << c.Name << ": a dialog frame has no icon";
  }
  QApplication::setWindowIcon(saved);
}

// A screen reader reads a dialog's texts as it opens, and a frame's title; Qt's own guess for a
// plain window is a filler, which it reads as neither.
TEST(FormRole, IsAFrameOrADialogAsTheBorderStyleLastSetSays) {
  struct Case {
    const char* Name;
    std::vector<TFormBorderStyle> Styles;
    QAccessible::Role Role;
  };
  const Case cases[] = {
      {"as made", {}, QAccessible::Window},
      {"dialog", {bsDialog}, QAccessible::Dialog},
      {"sizeable after a dialog frame", {bsDialog, bsSizeable}, QAccessible::Window},
  };
  for (const Case& c : cases) {
    TForm form;
    // Taken before the styles are set, so the role must follow the style even through an interface
    // that is already held. Qt owns the interface, so it is not deleted here.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&TNative::Widget(form));
    for (const TFormBorderStyle style : c.Styles) form.SetBorderStyle(style);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form))) << c.Name;
    EXPECT_EQ(window->role(), c.Role) << c.Name;
  }
}

// The frames openbox gives a main window and a dialog: the title bar above, thin borders else.
TEST(FormPosition, TheOuterFrameIsCentredInTheWorkArea) {
  struct Case {
    const char* Name;
    QSize Inside;
    QMargins Frame;
    QRect Area;
    QRect Expected;
  };
  // Margins run left, top, right, bottom. In the second row the outer frame is 565 by 336: (1280 -
  // 565) / 2 = 357.5 goes up to 358, plus 1 gives x 359, and (800 - 336) / 2 = 232, plus 20 gives
  // y 252. In the last row the frame does not fit, so its top left corner goes to the area's,
  // which keeps the title bar in view.
  const Case cases[] = {
      {"no frame", {563, 311}, {}, {0, 0, 1280, 800}, {359, 245, 563, 311}},
      {"main window frame", {563, 311}, {1, 20, 1, 5}, {0, 0, 1280, 800}, {359, 252, 563, 311}},
      {"dialog frame", {311, 224}, {1, 20, 1, 1}, {0, 0, 1280, 800}, {485, 298, 311, 224}},
      {"work area beside a panel", {311, 224}, {1, 20, 1, 1}, {0, 30, 1280, 770}, {485, 313, 311, 224}},
      {"frame larger than the area", {1400, 900}, {1, 20, 1, 5}, {0, 30, 1280, 770}, {1, 50, 1400, 900}},
  };
  for (const Case& c : cases) {
    const QRect inside = CentredInside(c.Inside, c.Frame, c.Area);
    EXPECT_EQ(inside, c.Expected) << c.Name;
    // QRectF keeps the half pixels that QRect::center() would drop, so an odd difference in size
    // shows as exactly 0.5.
    const QPointF offset = QRectF(inside.marginsAdded(c.Frame)).center() - QRectF(c.Area).center();
    if (!c.Area.contains(inside.marginsAdded(c.Frame))) continue;
    EXPECT_LE(std::abs(offset.x()), 0.5) << c.Name;
    EXPECT_LE(std::abs(offset.y()), 0.5) << c.Name;
  }
}

TEST(FormPosition, IsTheScreenCentreAtFirstAndThenWhereTheWindowWasLeft) {
  TForm form;
  form.SetClientSize(311, 224);
  form.SetBorderStyle(bsDialog);
  form.SetPosition(poScreenCenter);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  EXPECT_TRUE(CentredOnScreen(&TNative::Widget(form))) << "at " << TNative::Widget(form).x() << ", " << TNative::Widget(form).y();

  // Moved well off the centre, so that centring again on the second show would be noticed. pos()
  // and move() both count from the outer frame, so the two positions compare directly.
  const QPoint moved = TNative::Widget(form).pos() + QPoint(40, 30);
  TNative::Widget(form).move(moved);
  form.Close();
  EXPECT_FALSE(form.Visible());
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  EXPECT_EQ(TNative::Widget(form).pos(), moved);
}

// The game runs its activation steps once; here every activation must reach it.
TEST(FormActivation, RunsTheHandlerEveryTimeTheWindowBecomesActive) {
  TForm form;
  int activations = 0;
  form.OnActivate = [&](TObject* sender) {
    EXPECT_EQ(sender, &form);
    ++activations;
  };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&TNative::Widget(form)));
  // Showing may activate the window more than once, so the later counts are taken relative to this
  // one.
  const int first = activations;
  EXPECT_GE(first, 1);

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Losing the activation to another window must not run the handler.
  EXPECT_EQ(activations, first);
  TNative::Widget(form).activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&TNative::Widget(form)));
  EXPECT_EQ(activations, first + 1);
}

}  // namespace
