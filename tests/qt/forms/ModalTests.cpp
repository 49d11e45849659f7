#include <gtest/gtest.h>

#include <QPoint>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ModalBox.h"
#include "QtNative.h"
#include "UserSteps.h"

namespace {

void Click(const TButton& button) { QTest::mouseClick(&TNative::Widget(button), Qt::LeftButton); }

// Centred on the screen at first, then where the player left it. What a modal form returns and
// what it keeps from the other windows is the forms' contract (tests/platform/forms/contract).
TEST(ShowModal, ShowsTheFormAgainWhereItWasLeft) {
  ModalBox box;
  QPoint moved;
  bool centred = false;
  auto steps = WhenModalIsShown([&](QWidget* window) {
    const QPoint offset = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    centred = offset.manhattanLength() <= 1;
    moved = window->pos() + QPoint(-60, 25);
    window->move(moved);
    Click(box.OK);
  });
  box.ShowModal();
  EXPECT_TRUE(centred) << "the first showing is centred on the screen";

  QPoint second;
  steps = WhenModalIsShown([&](QWidget* window) {
    second = window->pos();
    window->close();
  });
  box.ShowModal();
  EXPECT_EQ(second, moved);
}

}  // namespace
