#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <string>

#include "BlankIcon.h"
#include "CountingForm.h"
#include "Dialogs.h"
#include "Form.h"
#include "QtNative.h"
#include "UserSteps.h"

namespace {

// Centred on the screen, not over the main window off the centre and active, as the game's is
// when a message comes up. Neither the box nor its title bar shows an icon, though the
// application has one. How every box closes is the forms' contract (tests/platform/forms/contract).
TEST(ShowMessage, TheRealBoxIsCentredOnTheScreenWithNoIcon) {
  TCountingForm window;
  TNative::Widget(window.Form).move(0, 0);
  window.Form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&TNative::Widget(window.Form)));
  QPixmap red(16, 16);
  red.fill(Qt::red);
  const QIcon saved = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(red));

  bool shown = false;
  const auto steps = WhenModalIsShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ADD_FAILURE() << "the modal window is no message box";
      modal->close();
      return;
    }
    shown = true;
    const QPoint offset = box->geometry().center() - box->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1) << "centred on the screen";
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(BlankIcon(*box->windowHandle())) << "an icon in the title bar";
    box->close();
  });
  ShowMessage("Расставьте Ваши корабли на левой доске.");
  QApplication::setWindowIcon(saved);
  EXPECT_TRUE(shown);
}

}  // namespace
