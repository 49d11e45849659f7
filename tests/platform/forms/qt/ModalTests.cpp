/*
 * Shows forms modally in Qt and acts on them as a player would, checking the returned result, the
 * focus, the position and the blocking of other windows. ShowModal does not return while the form
 * is up, so the steps are armed first and run inside it. Each set of steps ends with the form
 * closed, or the call would never come back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "CountingForm.h"
#include "Form.h"
#include "ModalBox.h"
#include "Image.h"
#include "UserSteps.h"
#include "StdCtrls.h"
#include "QtNative.h"

namespace {

void Click(const TButton& button) { QTest::mouseClick(&TNative::Widget(button), Qt::LeftButton); }

TEST(ShowModal, ReturnsTheResultOfWhatClosedTheForm) {
  struct Case {
    const char* Name;
    std::function<void(ModalBox&, QWidget*)> Close;
    TModalResult Expected;
  };
  const Case cases[] = {
      {"OK clicked", [](ModalBox& box, QWidget*) { Click(box.OK); }, mrOk},
      {"Enter", [](ModalBox&, QWidget* window) { PressKey(window, Qt::Key_Return); }, mrOk},
      {"Space", [](ModalBox&, QWidget* window) { PressKey(window, Qt::Key_Space); }, mrOk},
      {"the close box", [](ModalBox&, QWidget* window) { window->close(); }, mrNone},
      {"a button without a result, then the close box",
       [](ModalBox& box, QWidget* window) {
         Click(box.More);
         EXPECT_TRUE(window->isVisible()) << "a button without a result closes nothing";
         window->close();
       },
       mrNone},
  };
  // A fresh form for each case, so OpenDuringOKClick starts out false.
  for (const Case& c : cases) {
    ModalBox box;
    bool focused = false;
    const auto steps = WhenModalIsShown([&](QWidget* window) {
      EXPECT_EQ(window, &TNative::Widget(box));
      // Noted before the close, as focus is only of interest while the form is up. OK must have it
      // although More comes first in the focus chain, and the Space case depends on that.
      focused = window->focusWidget() == &TNative::Widget(box.OK);
      c.Close(box, window);
      // Records the failure and closes the form, so that one broken way does not stall the
      // remaining cases.
      if (window->isVisible()) {
        ADD_FAILURE() << c.Name << " left the form open";
        window->close();
      }
    });
    EXPECT_EQ(box.ShowModal(), c.Expected) << c.Name;
    EXPECT_TRUE(focused) << c.Name << ": the default button has the focus";
    EXPECT_FALSE(box.Visible()) << c.Name;
    // The flag is set only by OK's handler, and only if the form is visible then. It must be true
    // for the three mrOk cases and stay false for the two that end by the close box.
    EXPECT_EQ(box.OpenDuringOKClick, c.Expected == mrOk) << c.Name << ": OnClick runs before the form closes";
  }
}

TEST(ShowModal, EscapeLeavesTheFormOpen) {
  struct Case {
    const char* Name;
    bool WithButtons;
  };
  for (const Case& c : {Case{"focus on the default button", true}, Case{"nothing to focus", false}}) {
    // A plain TForm has no controls, so Escape reaches a window with nothing focused.
    std::unique_ptr<TForm> box = c.WithButtons ? std::make_unique<ModalBox>() : std::make_unique<TForm>();
    bool openAfterEscape = false;
    const auto steps = WhenModalIsShown([&](QWidget* window) {
      PressKey(window, Qt::Key_Escape);
      // Lets a close that was merely queued by the key take effect before the form is looked at.
      QCoreApplication::processEvents();
      // Being visible is not enough: the form must also still be the active modal window.
      openAfterEscape = window->isVisible() && QApplication::activeModalWidget() == window;
      window->close();
    });
    box->ShowModal();
    EXPECT_TRUE(openAfterEscape) << c.Name;
  }
}

TEST(ShowModal, ShowsTheFormAgainWhereItWasLeft) {
  // One form serves both showings, since the place it was left at has to survive between them.
  ModalBox box;
  QPoint moved;
  bool centred = false;
  auto steps = WhenModalIsShown([&](QWidget* window) {
    const QPoint offset = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    centred = offset.manhattanLength() <= 1;
    // Moves the window 60 pixels left and 25 down, for example from (500, 300) to (440, 325), so
    // that centring it again would give a different position.
    moved = window->pos() + QPoint(-60, 25);
    window->move(moved);
    Click(box.OK);
  });
  box.ShowModal();
  EXPECT_TRUE(centred) << "the first showing is centred on the screen";

  QPoint second;
  // Replaces the first steps, which would otherwise move the form again.
  steps = WhenModalIsShown([&](QWidget* window) {
    second = window->pos();
    window->close();
  });
  box.ShowModal();
  EXPECT_EQ(second, moved);
}

TEST(ShowModal, TheOtherWindowsTakeNoInputMeanwhile) {
  TCountingForm window;
  TForm& mainForm = window.Form;
  TImage& image = window.Image;
  const int& presses = window.Presses;
  mainForm.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(mainForm)));
  // The same click is used during and after the modal showing, so only the box can account for the
  // different counts.
  const auto clickImage = [&] {
    QTest::mouseClick(WindowOf(&TNative::Widget(image)), Qt::LeftButton, {}, InWindow(&TNative::Widget(image), {50, 50}));
  };

  ModalBox box;
  const auto steps = WhenModalIsShown([&](QWidget* window) {
    clickImage();
    window->close();
  });
  box.ShowModal();
  EXPECT_EQ(presses, 0);
  clickImage();
  EXPECT_EQ(presses, 1) << "the click reaches the image once the box is closed";
}

}  // namespace
