/*
 * Opens the about box and the real message box from the main window's menu, and checks their
 * texts, what closes them and the state of the game afterwards. Each test arms a closer with
 * WhenBoxOpens before it chooses the menu item, since the lambda has to act while the box is up.
 * What the lambda sees goes into local variables, which are checked after Choose, when the box is
 * expected to be closed.
 */
#include <algorithm>

#include "GameMessages.h"
#include "GameWindowFixture.h"

namespace {

class Dialogs : public GameWindowFixture {};

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(Dialogs, TheAboutBoxLeavesTheGameInPlacementAndReopensWhereItWasLeft) {
  Choose(Form.N8);
  // One ship out of six leaves the placement half done, so a game restarted by the about box would
  // show in the counter and on the board.
  PressLeftCell(2, 2);
  const TGameState before = Form.Game;

  std::pair<std::int32_t, std::int32_t> firstPlace;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    EXPECT_EQ(box.Caption(), "Об игре 'Quorvale Морской Бой'");
    firstPlace = box.Position();
    // The shift gives the box a place of its own; a box that reopened at its first place would
    // fail the comparison at the end.
    box.MoveTo(firstPlace.first + 40, firstPlace.second + 30);
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(Driver::TKey::Return);
  });
  Choose(Form.N2);

  EXPECT_FALSE(About.Visible());
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, before.PlayerShipsPlaced);
  EXPECT_EQ(Form.Game.PlayerBoard, before.PlayerBoard);
  EXPECT_EQ(Form.Game.ComputerBoard, before.ComputerBoard);
  // The one message comes from starting the game with N8; the about box must add none.
  EXPECT_EQ(Messages, std::vector<std::string>{PlaceShipsMessage});

  std::pair<std::int32_t, std::int32_t> secondPlace;
  const auto secondCloser = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    secondPlace = box.Position();
    box.ClickOK();
  });
  Choose(Form.N2);
  EXPECT_EQ(secondPlace, std::make_pair(firstPlace.first + 40, firstPlace.second + 30));
}

TEST_F(Dialogs, EscapeLeavesTheAboutBoxOpen) {
  bool stillOpen = false;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(Driver::TKey::Escape);
    // Lets the key take effect before IsOpen is asked, so that a box slow to close is not taken
    // for one that ignores Escape.
    Driver::ProcessEvents();
    stillOpen = box.IsOpen();
    // Escape is expected to do nothing, so the button has to close the box for the test to go on.
    box.ClickOK();
  });
  Choose(Form.N2);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(About.Visible());
}

// The OK button has the focus when the box opens, so Space presses it.
TEST_F(Dialogs, TheAboutBoxNamesTheGameAndSpaceClosesIt) {
  std::vector<std::string> texts;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    texts = box.Texts();
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(Driver::TKey::Space);
  });
  Choose(Form.N2);
  EXPECT_EQ(About.ClientWidth(), 311);
  EXPECT_EQ(About.ClientHeight(), 224);
  for (const char* text : {"Quorvale Морской Бой", "Quorvale Морской Бой - игра с компьютером", "в морской бой.", "OK"})
    EXPECT_TRUE(Holds(texts, text)) << text;
  EXPECT_FALSE(About.Visible());
}

// The real box, closed with Enter as a player closes it, starts the placement it announced;
// while it is up, the main window takes no input.
TEST_F(Dialogs, TheRealMessageBoxClosesWithEnterAndKeepsTheWindowBehindIt) {
  // An empty handler takes the fixture's recorder out, so the real box opens and its text has to
  // be read from the box rather than from Messages.
  SetMessageHandler({});
  std::string caption;
  std::vector<std::string> texts;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    caption = box.Caption();
    texts = box.Texts();
    // Presses the window behind while the box is up; the count of 0 placed ships at the end shows
    // that the press had no effect.
    PressLeftCell(1, 1);
    // The window system activates the box in its own time, which a slow build shows.
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(Driver::TKey::Return);
  });
  Choose(Form.N7);
  EXPECT_EQ(caption, "Quorvale Морской Бой");
  EXPECT_EQ(texts, (std::vector<std::string>{PlaceShipsMessage, "OK"}));
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.ComputerBoard.Count(CellShip), 4);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 0) << "the press behind the box placed a ship";
}

}  // namespace
