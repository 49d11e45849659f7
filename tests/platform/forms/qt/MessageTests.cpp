/*
 * Brings up the message box that ShowMessage makes in Qt and checks its look, its ways of closing
 * and the handler that can replace it. ShowMessage blocks until the box is closed, so each test
 * arms its steps beforehand and they run from inside the call. Results needed afterwards are
 * passed out through captured locals.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "BlankIcon.h"
#include "CountingForm.h"
#include "Dialogs.h"
#include "Form.h"
#include "Image.h"
#include "UserSteps.h"
#include "QtNative.h"

namespace {

const std::string PlaceShips = "Расставьте Ваши корабли на левой доске.";

TEST(ShowMessage, TheRealBoxIsCentredCaptionedAndClosesEveryWay) {
  // A main window off the centre and active, as the game's is when a message comes up.
  TCountingForm window;
  TForm& mainForm = window.Form;
  TImage& image = window.Image;
  // A reference, so it follows the live count as the presses come in.
  const int& presses = window.Presses;
  // In the corner the window's centre differs from the screen's, so a box centred over its window
  // would fail the check below.
  TNative::Widget(mainForm).move(0, 0);
  mainForm.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&TNative::Widget(mainForm)));

  struct Way {
    const char* Name;
    std::function<void(QMessageBox*)> Close;
  };
  const Way ways[] = {
      {"Enter", [](QMessageBox* box) { PressKey(box, Qt::Key_Return); }},
      {"Esc", [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); }},
      {"OK clicked", [](QMessageBox* box) { QTest::mouseClick(box->buttons().front(), Qt::LeftButton); }},
      {"the close box", [](QMessageBox* box) { box->close(); }},
  };
  for (const Way& way : ways) {
    bool shown = false;
    const auto steps = WhenModalIsShown([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // Closing the unexpected window lets the blocked ShowMessage return, so the test fails
      // instead of hanging.
      if (box == nullptr) {
        ADD_FAILURE() << "the modal window is no message box";
        modal->close();
        return;
      }
      shown = true;
      EXPECT_EQ(box->windowTitle().toStdString(), Application->Title());
      EXPECT_EQ(box->text().toStdString(), PlaceShips);
      EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->buttons().front()->text(), "OK");
      // Whole-pixel centres can be half a pixel off for even sizes, hence the allowance of one
      // pixel in x and y together.
      const QPoint offset = box->geometry().center() - box->screen()->availableGeometry().center();
      EXPECT_LE(offset.manhattanLength(), 1) << "centred on the screen";
      QTest::mouseClick(WindowOf(&TNative::Widget(image)), Qt::LeftButton, {}, InWindow(&TNative::Widget(image), {50, 50}));
      // The count is not reset between rounds, so it must still be 0 in the fourth.
      EXPECT_EQ(presses, 0) << "the main window takes no input meanwhile";
      way.Close(box);
      // A box left open would keep ShowMessage from returning, so it is ended by force once the
      // failure is recorded.
      if (box->isVisible()) {
        ADD_FAILURE() << way.Name << " left the box open";
        box->done(0);
      }
    });
    ShowMessage(PlaceShips);
    EXPECT_TRUE(shown) << way.Name;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << way.Name;
  }
}

// The about box's frame shows no icon; nor does a message box's, though the application has one.
TEST(ShowMessage, TheBoxShowsNoIconInItsTitleBar) {
  // A solid red icon is plainly not blank, so a blank one on the box cannot simply be the
  // application's.
  QPixmap red(16, 16);
  red.fill(Qt::red);
  const QIcon saved = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(red));
  bool shown = false;
  const auto steps = WhenModalIsShown([&](QWidget* modal) {
    shown = true;
    EXPECT_TRUE(BlankIcon(*modal->windowHandle()));
    modal->close();
  });
  ShowMessage(PlaceShips);
  // The window icon is shared by the whole application, so it is put back for the tests that run
  // later. No assertion above can leave the test before this line.
  QApplication::setWindowIcon(saved);
  EXPECT_TRUE(shown);
}

TEST(ShowMessage, AHandlerTakesTheTextInPlaceOfTheBoxUntilCleared) {
  std::vector<std::string> texts;
  SetMessageHandler([&](const std::string& text) { texts.push_back(text); });
  bool boxShown = false;
  // Should a box come up in spite of the handler, this closes it and the test fails without
  // blocking.
  auto steps = WhenModalIsShown([&](QWidget* modal) {
    boxShown = true;
    modal->close();
  });
  ShowMessage("Поздравляем! Вы выиграли!");
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(texts, std::vector<std::string>{"Поздравляем! Вы выиграли!"});

  SetMessageHandler({});
  // Arms the same steps again for the second message, whose box has to be closed for the call to
  // return.
  steps->start();
  ShowMessage("К сожалению Вы проиграли!");
  EXPECT_TRUE(boxShown) << "the real box is back";
  // Still one text: the second message went to the box and not to the cleared handler as well.
  EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
