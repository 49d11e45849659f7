#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "CountingForm.h"
#include "Dialogs.h"
#include "WindowDriver.h"

namespace {

const std::string PlaceShips = "Расставьте Ваши корабли на левой доске.";

// The real box over an active main window, as the game's messages come: captioned with the
// application's title, the text and one "OK" button. It closes by that button, Enter, Esc and
// its close box alike, and its caller goes on only then. The window behind it takes no press
// meanwhile, and takes the next one after.
TEST(ShowMessage, ClosesEveryWayAndOnlyThenReturnsToTheWindowBehind) {
  TCountingForm window;
  ASSERT_TRUE(Driver::ShowAndActivate(window.Form));
  struct Way {
    const char* Name;
    std::function<void(Driver::TOpenBox&)> Close;
  };
  const Way ways[] = {
      {"OK clicked", [](Driver::TOpenBox& box) { box.ClickOK(); }},
      {"Enter", [](Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Return); }},
      {"Esc", [](Driver::TOpenBox& box) { box.PressKey(Driver::TKey::Escape); }},
      {"the close box", [](Driver::TOpenBox& box) { box.ClickCloseBox(); }},
  };
  for (const Way& way : ways) {
    window.Presses = 0;
    bool shown = false;
    bool closedInside = false;
    const auto watch = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      shown = true;
      EXPECT_EQ(box.Caption(), Application->Title()) << way.Name;
      EXPECT_EQ(box.Texts(), (std::vector<std::string>{PlaceShips, "OK"})) << way.Name;
      EXPECT_TRUE(box.WaitUntilActive()) << way.Name;
      Driver::Press(window.Image, 50, 50);
      way.Close(box);
      closedInside = !box.IsOpen();
    });
    ShowMessage(PlaceShips);
    EXPECT_TRUE(shown) << way.Name;
    EXPECT_TRUE(closedInside) << way.Name << ": the box hides as it handles the key or click";
    EXPECT_EQ(window.Presses, 0) << way.Name << ": the press behind the box reached the window";
    Driver::Press(window.Image, 50, 50);
    EXPECT_EQ(window.Presses, 1) << way.Name;
  }
}

// The test seam: while a handler is set it takes the text and no box comes up; cleared, the
// real box is back.
TEST(ShowMessage, AHandlerTakesTheTextInPlaceOfTheBoxUntilCleared) {
  std::vector<std::string> texts;
  SetMessageHandler([&](const std::string& text) { texts.push_back(text); });
  bool boxShown = false;
  const auto closeAnyBox = [&](Driver::TOpenBox& box) {
    boxShown = true;
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(Driver::TKey::Return);
  };
  {
    const auto watch = Driver::WhenBoxOpens(closeAnyBox);
    ShowMessage("Поздравляем! Вы выиграли!");
    Driver::ProcessEvents();
  }
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(texts, std::vector<std::string>{"Поздравляем! Вы выиграли!"});

  SetMessageHandler({});
  const auto watch = Driver::WhenBoxOpens(closeAnyBox);
  ShowMessage("К сожалению Вы проиграли!");
  EXPECT_TRUE(boxShown) << "the real box is back";
  EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
