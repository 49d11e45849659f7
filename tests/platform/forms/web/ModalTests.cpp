/*
 * Runs modal forms and message boxes on a web page and closes them by page input, checking what
 * the calls return and when. A watcher set before each ShowModal or ShowMessage gets the open box
 * and acts on it while the call is still waiting. The two helpers at the top click page elements
 * directly, which reaches the close box and a button that closes nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dialogs.h"
#include "Form.h"
#include "ModalBox.h"
#include "PageEvents.h"
#include "StdCtrls.h"
#include "WebNative.h"
#include "WindowDriver.h"
#include "web/PageInput.h"

namespace {

// A real click in the middle of the page element.
void Click(std::int32_t element) {
  __asyncjs__quorvale_driver_mouse(element, -1, -1, 0, 1, 0);
  // Delivers the events the click has queued before returning, because the callers ask right away
  // whether the box is still open.
  PageEvents::DispatchPending();
}

// The close box of the box on top.
void ClickCloseBox() { Click(quorvale_driver_close_box(quorvale_driver_top_box())); }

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
      {"the close box", [](ModalBox&, Driver::TOpenBox&) { ClickCloseBox(); }, mrNone},
      {"a button without a result, then the close box",
       [](ModalBox& form, Driver::TOpenBox& box) {
         Click(TNative::Element(form.More));
         EXPECT_TRUE(box.IsOpen()) << "a button without a result closes nothing";
         ClickCloseBox();
       },
       mrNone},
  };
  // The watcher lives for one round only, so each form gets its own along with a fresh
  // OpenDuringOKClick.
  for (const Case& c : cases) {
    ModalBox form;
    const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      EXPECT_TRUE(box.WaitUntilActive()) << c.Name;
      c.Close(form, box);
      // Closing the form here lets ShowModal return after a failed way, so the other cases still
      // run.
      if (box.IsOpen()) {
        ADD_FAILURE() << c.Name << " left the form open";
        form.Close();
      }
    });
    EXPECT_EQ(form.ShowModal(), c.Expected) << c.Name;
    EXPECT_FALSE(form.Visible()) << c.Name;
    // True is expected for the three cases that go through OK, by click, Enter or Space, and false
    // for the two ended by the close box.
    EXPECT_EQ(form.OpenDuringOKClick, c.Expected == mrOk) << c.Name << ": OnClick runs before the form closes";
  }
}

// A message box closes by its button, Enter, Esc and its close box alike, and its caller goes
// on only then.
TEST(ShowMessage, ClosesByEveryWayAndOnlyThenReturns) {
  struct Case {
    const char* Name;
    std::function<void(Driver::TOpenBox&)> Close;
  };
  const Case cases[] = {
      {"OK clicked", [](Driver::TOpenBox& box) { box.ClickOK(); }},
      {"Enter", [](Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Return); }},
      {"Esc", [](Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Escape); }},
      {"the close box", [](Driver::TOpenBox&) { ClickCloseBox(); }},
  };
  for (const Case& c : cases) {
    // Set inside the watcher, just after the closing step, so it shows that the box was gone
    // before ShowMessage returned and not merely afterwards.
    bool closedInside = false;
    std::string caption;
    const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      // Read before the box is closed and kept outside the watcher, so it can be compared once the
      // call is over. If no box came up it would stay empty and fail there.
      caption = box.Caption();
      c.Close(box);
      closedInside = !box.IsOpen();
    });
    ShowMessage("Текст");
    EXPECT_TRUE(closedInside) << c.Name << ": the box hides as it handles the key or click";
    EXPECT_EQ(caption, "Quorvale Морской Бой") << c.Name;
  }
}

}  // namespace
