#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CountingForm.h"
#include "Form.h"
#include "ModalBox.h"
#include "WindowDriver.h"

namespace {

// Every way a player closes a form shown modally, and what ShowModal returns for it: the
// result of the button that closed it, or none for the close box. OnClick runs while the form
// is still up. Space presses the button with the focus, which is the default one.
TEST(ShowModal, ReturnsTheResultOfWhatClosedTheForm) {
  struct Case {
    const char* Name;
    std::function<void(ModalBox&, Driver::TOpenBox&)> Close;
    TModalResult Expected;
  };
  const Case cases[] = {
      {"OK clicked", [](ModalBox&, Driver::TOpenBox& box) { box.ClickOK(); }, mrOk},
      {"Enter", [](ModalBox&, Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Return); }, mrOk},
      {"Space", [](ModalBox&, Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Space); }, mrOk},
      {"the close box", [](ModalBox&, Driver::TOpenBox& box) { box.ClickCloseBox(); }, mrNone},
      {"a button without a result, then the close box",
       [](ModalBox& form, Driver::TOpenBox& box) {
         Driver::Click(form.More);
         EXPECT_TRUE(box.IsOpen()) << "a button without a result closes nothing";
         box.ClickCloseBox();
       },
       mrNone},
  };
  for (const Case& c : cases) {
    ModalBox form;
    const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      EXPECT_TRUE(box.WaitUntilActive()) << c.Name;
      EXPECT_EQ(box.Caption(), "Об игре") << c.Name;
      c.Close(form, box);
      if (box.IsOpen()) {
        ADD_FAILURE() << c.Name << " left the form open";
        form.Close();
      }
    });
    EXPECT_EQ(form.ShowModal(), c.Expected) << c.Name;
    EXPECT_FALSE(form.Visible()) << c.Name;
    EXPECT_EQ(form.OpenDuringOKClick, c.Expected == mrOk) << c.Name << ": OnClick runs before the form closes";
  }
}

// Esc is no way out of a form, whether a button has the focus or the form has none to give.
TEST(ShowModal, EscapeLeavesTheFormOpen) {
  struct Case {
    const char* Name;
    bool WithButtons;
  };
  for (const Case& c : {Case{"focus on the default button", true}, Case{"nothing to focus", false}}) {
    std::unique_ptr<TForm> form = c.WithButtons ? std::make_unique<ModalBox>() : std::make_unique<TForm>();
    bool openAfterEscape = false;
    const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      EXPECT_TRUE(box.WaitUntilActive()) << c.Name;
      box.PressKey(Driver::TKey::Escape);
      Driver::ProcessEvents();
      openAfterEscape = box.IsOpen();
      box.ClickCloseBox();
    });
    form->ShowModal();
    EXPECT_TRUE(openAfterEscape) << c.Name;
    EXPECT_FALSE(form->Visible()) << c.Name;
  }
}

// The window behind a modal form takes no press while the form is up, and the next one after.
TEST(ShowModal, TheOtherWindowsTakeNoInputMeanwhile) {
  TCountingForm window;
  ASSERT_TRUE(Driver::ShowAndActivate(window.Form));
  ModalBox form;
  const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    EXPECT_TRUE(box.WaitUntilActive());
    Driver::Press(window.Image, 50, 50);
    box.ClickCloseBox();
  });
  form.ShowModal();
  EXPECT_EQ(window.Presses, 0);
  Driver::Press(window.Image, 50, 50);
  EXPECT_EQ(window.Presses, 1) << "the press reaches the window once the form is closed";
}

}  // namespace
