/*
 * Checks the form as a user meets it: its state at start, its menu, its pointer shapes, what it
 * paints and how it reacts to resizing and activation. The fixture supplies an activated form, and
 * choosing a difficulty starts a placement in which mouse presses put down ships. Expected pixels
 * follow from a layout fixed once, at the first activation or, failing that, by the first
 * difficulty command. The last test builds its own form to cover that second path.
 */
#include "BoardColors.h"
#include "GameMessages.h"
#include "GameWindowFixture.h"

namespace {

class Window : public GameWindowFixture {};

TEST_F(Window, StartsIdleWithTheBoardsHiddenAndNoCheckMark) {
  EXPECT_EQ(Form.Caption(), "Quorvale Морской Бой");
  EXPECT_EQ(Form.ClientWidth(), 563);
  EXPECT_EQ(Form.ClientHeight(), 292);
  EXPECT_FALSE(Form.Image1.Visible());
  for (TMenuItem* item : {&Form.N7, &Form.N8, &Form.N9}) {
    EXPECT_FALSE(item->Checked()) << item->Caption();
    // The item's property and the mark the menu really displays are checked apart, since one could
    // change without the other.
    EXPECT_FALSE(Driver::CheckMarkShown(*item)) << item->Caption();
  }
  EXPECT_EQ(Form.Game.GridSize, 0);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(Window, ActivationFixesTheLayoutFromTheClientWidth) {
  EXPECT_EQ(Form.Geometry.MarginX, 20);
  EXPECT_EQ(Form.Geometry.MarginY, 20);
  // The client width of 563 less three margins of 20 leaves 503, which gives two boards of 251
  // with one pixel over. The right board therefore starts at 20 + 251 + 20 = 291.
  EXPECT_EQ(Form.Geometry.BoardSize, 251);
  EXPECT_FALSE(Form.Game.PlacingShips);
}

TEST_F(Window, TheMenuHoldsTheGameAndHelpCommandsAndHidesTheInternalOnes) {
  const std::vector<std::pair<TMenuItem*, const char*>> items = {
      {&Form.N1, "Игра"},  {&Form.N7, "Легко"},    {&Form.N8, "Нормально"}, {&Form.N9, "Сложно"},
      {&Form.N5, "Выход"}, {&Form.fgfdg1, "Справка"}, {&Form.N2, "Об игре"},
  };
  for (const auto& [item, caption] : items) {
    EXPECT_EQ(item->Caption(), caption);
    EXPECT_TRUE(Driver::ShownInMenu(*item)) << caption;
  }
  EXPECT_FALSE(Form.N10.Visible());
  EXPECT_FALSE(Driver::ShownInMenu(Form.N10));
}

TEST_F(Window, TheCheckMarkFollowsTheChosenDifficulty) {
  struct Step {
    TMenuItem TForm1::*Item;
    std::int32_t GridSize;
  };
  // Normal comes twice in a row so that choosing an item already checked is seen to keep its mark,
  // not to toggle it.
  const Step steps[] = {{&TForm1::N9, 8}, {&TForm1::N7, 4}, {&TForm1::N8, 6}, {&TForm1::N8, 6}};
  for (const Step& step : steps) {
    Choose(Form.*step.Item);
    EXPECT_EQ(Form.Game.GridSize, step.GridSize);
    for (TMenuItem* item : {&Form.N7, &Form.N8, &Form.N9}) {
      EXPECT_EQ(item->Checked(), item == &(Form.*step.Item)) << item->Caption() << " after " << step.GridSize;
      EXPECT_EQ(Driver::CheckMarkShown(*item), item == &(Form.*step.Item)) << item->Caption() << " after " << step.GridSize;
    }
  }
}

TEST_F(Window, ChoosingTheCheckedDifficultyAgainAbandonsTheGame) {
  Choose(Form.N7);
  // Two ships of the four an easy game takes, so the game is dropped in the middle of its
  // placement.
  PressLeftCell(1, 1);
  PressLeftCell(2, 2);
  Choose(Form.N7);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 0);
  EXPECT_EQ(Form.Game.PlayerBoard.Count(CellShip), 0);
  // Two requests to place ships with nothing between them show that the battle never began.
  EXPECT_EQ(Messages, (std::vector<std::string>{PlaceShipsMessage, PlaceShipsMessage}));
}

TEST_F(Window, TheCursorMirrorsThePhase) {
  EXPECT_EQ(Driver::CursorShown(Form.Image1), crDefault);
  Choose(Form.N7);
  EXPECT_EQ(Driver::CursorShown(Form.Image1), crHandPoint);
  PressLeftCell(1, 1);
  PressLeftCell(2, 1);
  PressLeftCell(3, 1);
  EXPECT_EQ(Driver::CursorShown(Form.Image1), crHandPoint);
  // The fourth ship completes the fleet on a grid of 4; up to the third the pointer must keep its
  // placement shape.
  PressLeftCell(4, 1);
  EXPECT_EQ(Messages.back(), OpenFireMessage);
  EXPECT_EQ(Driver::CursorShown(Form.Image1), crCross);
}

TEST_F(Window, ANewGameShowsTwoEmptyGridsAndThePlayersShipsButNotTheComputers) {
  Choose(Form.N7);
  TCanvas& canvas = Form.Image1.Canvas();
  EXPECT_EQ(canvas.Width(), 563);
  EXPECT_EQ(canvas.Height(), 292);
  // Frame corners and a grid line of each board.
  EXPECT_EQ(canvas.Pixel(20, 20), clBoardInk);
  EXPECT_EQ(canvas.Pixel(291, 20), clBoardInk);
  // A cell at this level is 251 / 4 = 62 pixels, so the first inner grid lines stand at 20 + 62 =
  // 82 and 291 + 62 = 353.
  EXPECT_EQ(canvas.Pixel(82, 50), clBoardInk);
  EXPECT_EQ(canvas.Pixel(353, 50), clBoardInk);

  // The ship circle of [1, 1], (20, 20, 82, 82), reaches the cell's last column and row
  // (81) in the middle of its right and bottom edges; the cell's corner lies outside it.
  EXPECT_EQ(canvas.Pixel(81, 51), clFrameFill);
  PressLeftCell(1, 1);
  EXPECT_EQ(canvas.Pixel(81, 51), clBoardInk);
  EXPECT_EQ(canvas.Pixel(51, 81), clBoardInk);
  // The circle is an outline with a white inside, so the cell's centre stays white and cannot tell
  // a ship from water.
  EXPECT_EQ(canvas.Pixel(51, 51), clFrameFill);
  EXPECT_EQ(canvas.Pixel(79, 79), clFrameFill);

  const TCell hidden = ComputerCells(CellShip).front();
  const TSurfacePoint p = RightCell(hidden.Column, hidden.Row);
  // Probes the edge of the cell, where a ship's outline would leave ink, because the centre is
  // white either way.
  EXPECT_EQ(canvas.Pixel(p.X + Form.Geometry.CellSize / 2 - 1, p.Y), clFrameFill) << "the computer's ship is hidden";

  // The control shows the surface as it is, unscaled from its top-left corner.
  Driver::ProcessEvents();
  const Driver::TShownPicture shown = Driver::ShownPicture(Form.Image1);
  // The control may be larger than the surface but not smaller, or the loop below would read
  // outside the picture.
  ASSERT_GE(shown.Width, canvas.Width());
  ASSERT_GE(shown.Height, canvas.Height());
  for (std::int32_t y = 0; y < canvas.Height(); ++y)
    for (std::int32_t x = 0; x < canvas.Width(); ++x)
      ASSERT_EQ(shown.Pixel(x, y), canvas.Pixel(x, y)) << "at " << x << ", " << y;
}

TEST_F(Window, MovingThePointerKeepsTheTitle) {
  Choose(Form.N7);
  // One cell of each board, the gap between the boards (x from 271 to 290) and the margin at the
  // lower left.
  for (const TSurfacePoint p : {RightCell(1, 1), LeftCell(2, 2), TSurfacePoint{281, 100}, TSurfacePoint{5, 280}}) {
    Driver::Move(Form.Image1, p.X, p.Y);
    EXPECT_EQ(Form.Caption(), "Quorvale Морской Бой");
  }
}

TEST_F(Window, GrowingTheWindowMovesAndRescalesNothing) {
  Choose(Form.N7);
  Form.SetClientSize(900, 600);
  Driver::ProcessEvents();
  EXPECT_EQ(Form.Geometry.BoardSize, 251);
  EXPECT_EQ(Form.Image1.Canvas().Width(), 563);
  // The press is aimed with the old layout and must still reach its cell after the window has
  // grown.
  PressLeftCell(2, 2);
  EXPECT_EQ((Form.Game.PlayerBoard[{2, 2}]), CellShip);
}

// Deactivating and activating the window again, as switching to another program does, must
// not run the activation steps a second time: they would end the placement.
TEST_F(Window, ActivationRunsOnceOnly) {
  Choose(Form.N7);
  PressLeftCell(1, 1);
  // The width is changed so that a second run would show: 700 less 60 shared by two boards would
  // give 320 in place of 251.
  Form.SetClientSize(700, 292);
  ASSERT_TRUE(Driver::ActivateAnotherWindowAndBack(Form));

  EXPECT_EQ(Form.Geometry.BoardSize, 251);
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 1);
}

// Some window systems never activate a window that was not clicked; a difficulty command must
// still find the layout fixed.
TEST(WindowNeverActivated, ADifficultyCommandFixesTheLayoutFirst) {
  std::vector<std::string> messages;
  const TMessageStandIn standIn([&](const std::string& text) { messages.push_back(text); });
  TScriptedDraw draw(7);
  TForm1 form(draw.Draw());
  // Calls the click handler directly, without activating the form, so the layout can only come
  // from the command itself. The hard grid then has cells of 251 / 8 = 31.
  form.N9Click(&form.N9);

  EXPECT_EQ(form.Geometry.BoardSize, 251);
  EXPECT_EQ(form.Geometry.CellSize, 31);
  EXPECT_TRUE(form.Game.PlacingShips);
  EXPECT_EQ(form.Game.ComputerBoard.Count(CellShip), 8);
  EXPECT_EQ(messages, std::vector<std::string>{PlaceShipsMessage});
}

}  // namespace
