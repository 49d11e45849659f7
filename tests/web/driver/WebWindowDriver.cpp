/*
 * Implements the window driver's calls for a program running in a web page, by giving real input
 * to the page and asking the page what it shows. Forms, images, buttons and menu items are turned
 * into the page's element numbers through TNative::Element, boxes are known by their frame's
 * number. Input calls wait for the browser and then run PageEvents::DispatchPending, so that the
 * program has handled the input when they return. Boxes are reached through a hook that runs a
 * test's action once a modal box is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "PageEvents.h"
#include "PageInput.h"
#include "WebNative.h"
#include "WindowDriver.h"

namespace Driver {

namespace {

// The page's numbering of the buttons, which TMouseButton shares.
std::int32_t PageButton(TMouseButton button) { return static_cast<std::int32_t>(button); }

// As the DevTools protocol names the key; BackTab is Tab with Shift held.
const char* KeyName(TKey key) {
  switch (key) {
    case TKey::Escape: return "Escape";
    case TKey::Space: return "Space";
    case TKey::Left: return "ArrowLeft";
    case TKey::Right: return "ArrowRight";
    case TKey::Up: return "ArrowUp";
    case TKey::Down: return "ArrowDown";
    case TKey::Home: return "Home";
    case TKey::End: return "End";
    case TKey::Tab:
    case TKey::BackTab: return "Tab";
    case TKey::F2: return "F2";
    case TKey::F10: return "F10";
    case TKey::Alt: return "Alt";
    // Return leaves the switch for the "Enter" below, which also gives the function a value on
    // every path. With no default label, a compiler can warn of a key added to TKey but not named
    // here.
    case TKey::Return: break;
  }
  return "Enter";
}

void SendKey(TKey key, TKeyModifiers held = 0, bool repeated = false) {
  // BackTab has no name of its own on the page, so Shift is added to whatever modifiers the caller
  // holds: BackTab with kmCtrl goes out as Tab with kmCtrl and kmShift.
  __asyncjs__quorvale_driver_key(KeyName(key), static_cast<std::int32_t>(key == TKey::BackTab ? held | kmShift : held),
                                 repeated ? 1 : 0);
  PageEvents::DispatchPending();
}

// A handle to a box by its frame's number. It keeps no copy of the box's state: each question goes
// to the page again, so answers follow changes made while the test holds it.
class TPageOpenBox : public TOpenBox {
public:
  explicit TPageOpenBox(std::int32_t frame) : Frame(frame) {}

  // AllTexts gives at least one entry, so front() here and the erase of the first entry in Texts()
  // are valid even when the page returns no text.
  std::string Caption() const override { return AllTexts().front(); }

  std::vector<std::string> Texts() const override {
    std::vector<std::string> texts = AllTexts();
    texts.erase(texts.begin());
    return texts;
  }

  bool IsOpen() const override { return quorvale_driver_box_open(Frame) != 0; }

  // The page makes a modal box active as it opens it.
  bool WaitUntilActive() override { return quorvale_driver_box_active(Frame) != 0; }

  void PressKey(TKey key) override { SendKey(key); }

  void ClickOK() override {
    const std::int32_t button = quorvale_driver_ok_button(Frame);
    // Zero stands for no button. The test is marked as failed but goes on, and no click is sent to
    // an element that does not exist.
    if (button == 0) {
      ADD_FAILURE() << "the box «" << Caption() << "» has no OK button";
      return;
    }
    __asyncjs__quorvale_driver_mouse(button, -1, -1, PageButton(mbLeft), 1, 0);
    PageEvents::DispatchPending();
  }

  void ClickCloseBox() override {
    __asyncjs__quorvale_driver_mouse(quorvale_driver_close_box(Frame), -1, -1, PageButton(mbLeft), 1, 0);
    PageEvents::DispatchPending();
  }

  std::pair<std::int32_t, std::int32_t> Position() const override {
    const std::int32_t packed = quorvale_driver_box_position(Frame);
    // Both halves are signed. The shift keeps the sign of x, while y needs the cast to 16 bits to
    // get its sign back: 0xFFFD0005 gives {-3, 5}, and a low half of 0xFFFB gives -5 and not
    // 65531.
    return {packed >> 16, static_cast<std::int16_t>(packed & 0xFFFF)};
  }

  void MoveTo(std::int32_t x, std::int32_t y) override { quorvale_driver_move_box(Frame, x, y); }

private:
  // The caption first, then the texts.
  std::vector<std::string> AllTexts() const {
    char* joined = quorvale_driver_box_texts(Frame);
    std::vector<std::string> texts;
    // The stream copies the characters, so the page's buffer can be freed after the loop. Each
    // line becomes one entry, so a message with a line break in it yields two.
    std::istringstream lines(joined);
    for (std::string line; std::getline(lines, line);) texts.push_back(line);
    std::free(joined);
    if (texts.empty()) texts.emplace_back();
    return texts;
  }

  std::int32_t Frame;
};

class TPageBoxWatch;
// The watch whose hook is set now, or null when none is waiting. It is a plain pointer that owns
// nothing; the watches clear it themselves.
TPageBoxWatch* CurrentWatch = nullptr;

// Only the newest watch is armed; an older one, already run, must not disarm it.
class TPageBoxWatch : public TBoxWatch {
public:
  // Arming replaces an earlier watch's hook, so one watch waits at a time.
  explicit TPageBoxWatch(std::function<void(TOpenBox&)> action) {
    CurrentWatch = this;
    PageEvents::SetModalShownHook([action = std::move(action)](std::int32_t frame) {
      // Cleared before the action runs, so that this watch's destructor will find nothing of its
      // own to disarm.
      CurrentWatch = nullptr;
      // Once: the action may arm the next watch, which replaces this hook.
      const auto run = action;
      // Emptying the hook can destroy the very lambda that is running, along with its captured
      // action. From here on only the local copy and the frame parameter are used.
      PageEvents::SetModalShownHook({});
      // The box object lives only as long as the action runs, so an action must not keep the
      // reference it is given.
      TPageOpenBox box(frame);
      run(box);
    });
  }

  ~TPageBoxWatch() override {
    // If the action armed a second watch, CurrentWatch points to that one and its hook stays. A
    // watch whose box never opened still finds itself here and removes its hook, so it cannot fire
    // in a later test.
    if (CurrentWatch != this) return;
    CurrentWatch = nullptr;
    PageEvents::SetModalShownHook({});
  }
};

}  // namespace

// Input aims at where the page shows the window, which it places for its next frame.
bool ShowAndActivate(TForm& form) {
  form.Show();
  __asyncjs__quorvale_driver_next_frame();
  PageEvents::DispatchPending();
  return form.Visible();
}

bool ActivateAnotherWindowAndBack(TForm& form) {
  quorvale_driver_refocus();
  PageEvents::DispatchPending();
  return form.Visible();
}

void ProcessEvents() { PageEvents::DispatchPending(); }

void Press(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  __asyncjs__quorvale_driver_mouse(TNative::Element(image), x, y, PageButton(button), 1, 0);
  PageEvents::DispatchPending();
}

void DoubleClick(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  // The same call as for a single press, with a count of 2; Move below passes a count of 0 and
  // sets the last argument instead.
  __asyncjs__quorvale_driver_mouse(TNative::Element(image), x, y, PageButton(button), 2, 0);
  PageEvents::DispatchPending();
}

void Move(TImage& image, std::int32_t x, std::int32_t y) {
  __asyncjs__quorvale_driver_mouse(TNative::Element(image), x, y, PageButton(mbLeft), 0, 1);
  PageEvents::DispatchPending();
}

void Click(TButton& button) {
  __asyncjs__quorvale_driver_mouse(TNative::Element(button), -1, -1, PageButton(mbLeft), 1, 0);
  PageEvents::DispatchPending();
}

void Choose(TMenuItem& item) {
  __asyncjs__quorvale_driver_choose(TNative::Element(item));
  PageEvents::DispatchPending();
}

bool CheckMarkShown(const TMenuItem& item) { return quorvale_driver_check_mark_shown(TNative::Element(item)) != 0; }

bool ShownInMenu(const TMenuItem& item) { return quorvale_driver_shown_in_menu(TNative::Element(item)) != 0; }

TCursor CursorShown(const TImage& image) { return static_cast<TCursor>(quorvale_driver_cursor(TNative::Element(image))); }

TShownPicture ShownPicture(TImage& image) {
  TShownPicture picture;
  picture.Width = image.Canvas().Width();
  picture.Height = image.Canvas().Height();
  // The page writes straight into this memory, so it must have its full size, one entry for each
  // of the canvas's Width × Height pixels, before the call.
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  // What the page shows is painted when the program next pauses.
  PageEvents::DispatchPending();
  __asyncjs__quorvale_driver_shown_pixels(TNative::Element(image), picture.Width, picture.Height, picture.Pixels.data());
  return picture;
}

// The page's keys go to its focus, wherever the form's is.
void TypeKey(TForm&, TKey key, TKeyModifiers held, bool repeated) { SendKey(key, held, repeated); }

void TypeKeys(TForm& form, const std::vector<TKey>& keys) {
  // Each key is delivered and handled before the next is sent, so a key may depend on what the one
  // before it did.
  for (const TKey key : keys) TypeKey(form, key);
}

bool HasKeyboardFocus(const TImage& image) { return quorvale_driver_has_focus(TNative::Element(image)) != 0; }

// What the focus brought with it is the program's once it has come.
bool WaitForKeyboardFocus(const TImage& image) {
  // Running out of time gives false and not a test failure, so the caller must check the result.
  // Pending events are dispatched in either case.
  const bool focused = __asyncjs__quorvale_driver_wait_for_focus(TNative::Element(image)) != 0;
  PageEvents::DispatchPending();
  return focused;
}

// The caller must keep the returned watch until the box has opened: destroying it earlier disarms
// it, and the action would not run.
std::unique_ptr<TBoxWatch> WhenBoxOpens(std::function<void(TOpenBox& box)> action) {
  return std::make_unique<TPageBoxWatch>(std::move(action));
}

}  // namespace Driver
