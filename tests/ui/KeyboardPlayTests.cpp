#include <string>
#include <vector>

#include "GameInvariants.h"
#include "GameMessages.h"
#include "GameWindowFixture.h"
#include "Levels.h"

namespace {

using Driver::TKey;

// Plays on the boards with the keyboard alone: every move of the cursor and every press is a
// key typed into the window.
class KeyboardPlay : public GameWindowFixture {
protected:
  void Type(TKey key, std::int32_t times = 1) {
    for (std::int32_t i = 0; i < times; ++i) Driver::TypeKey(Form, key);
  }

  TGridPlace Cursor() const { return Form.BoardCells.Cursor(); }

  // Walks the cursor to the cell of its board, from wherever it stands, and presses it.
  void PressWithKeys(TCell cell, TKey press = TKey::Space) {
    const TGridPlace at = Cursor();
    const std::int32_t rows = cell.Row - 1 - at.Row;
    Type(rows > 0 ? TKey::Down : TKey::Up, rows > 0 ? rows : -rows);
    Type(TKey::Home);
    Type(TKey::Right, cell.Column - 1);
    ASSERT_EQ(Cursor().Row, cell.Row - 1);
    ASSERT_EQ(Cursor().Column, cell.Column - 1);
    Type(press);
  }

  void PlaceFleetWithKeys() {
    ASSERT_TRUE(Driver::HasKeyboardFocus(Form.Image1));
    ASSERT_EQ(Cursor(), (TGridPlace{0, 0, 0})) << "placement starts on the player's board at А1";
    for (std::int32_t column = 1; column <= Form.Game.GridSize; ++column) PressWithKeys({column, 2});
    ASSERT_FALSE(Form.Game.PlacingShips);
    ASSERT_EQ(Cursor().Grid, 1) << "the battle moves the cursor to the computer's board";
  }

  bool ShownAsDrawn() {
    Driver::ProcessEvents();
    const TCanvas& canvas = Form.Image1.Canvas();
    const Driver::TShownPicture shown = Driver::ShownPicture(Form.Image1);
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x)
        if (shown.Pixel(x, y) != canvas.Pixel(x, y)) return false;
    return true;
  }
};

class WholeGameByKeyboard : public KeyboardPlay, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(WholeGameByKeyboard, AimingAtTheComputersShipsWins) {
  Choose(Form.*(GetParam().Item));
  PlaceFleetWithKeys();
  for (std::int32_t column = 1; column <= GetParam().GridSize; ++column)
    EXPECT_EQ((Form.Game.PlayerBoard[{column, 2}]), CellShip);
  for (const TCell target : ComputerCells(CellShip)) {
    PressWithKeys(target, TKey::Return);
    ASSERT_EQ(GameInvariantBreaches(Form.Game), "");
  }
  const std::vector<std::string> expected = {PlaceShipsMessage, OpenFireMessage, PlayerWonMessage, PlaceShipsMessage};
  EXPECT_EQ(Messages, expected);
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Cursor(), (TGridPlace{0, 0, 0})) << "the next game starts on the player's board";
  EXPECT_TRUE(Driver::HasKeyboardFocus(Form.Image1));
}

TEST_P(WholeGameByKeyboard, FiringAtWaterWhileTheComputerFindsEveryShipLoses) {
  Choose(Form.*(GetParam().Item));
  PlaceFleetWithKeys();
  for (std::int32_t column = 1; column <= GetParam().GridSize; ++column) Draw.AppendCell(column, 2);
  const std::vector<TCell> water = ComputerCells(CellEmpty);
  for (std::size_t shot = 0; shot < static_cast<std::size_t>(GetParam().GridSize); ++shot) PressWithKeys(water[shot]);
  const std::vector<std::string> expected = {PlaceShipsMessage, OpenFireMessage, PlayerLostMessage, PlaceShipsMessage};
  EXPECT_EQ(Messages, expected);
  EXPECT_EQ(GameInvariantBreaches(Form.Game), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGameByKeyboard, ::testing::ValuesIn(Levels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name; });

TEST_F(KeyboardPlay, TabAndShiftTabMoveBetweenTheBoards) {
  Choose(Form.N7);
  Type(TKey::Right);
  Type(TKey::Tab);
  EXPECT_EQ(Cursor(), (TGridPlace{1, 0, 1}));
  Type(TKey::Space);  // the computer's board during placement: nothing happens
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 0);
  Type(TKey::BackTab);
  EXPECT_EQ(Cursor(), (TGridPlace{0, 0, 1}));
  EXPECT_TRUE(Driver::HasKeyboardFocus(Form.Image1)) << "Tab does not leave the boards";
  Type(TKey::Return);
  EXPECT_EQ((Form.Game.PlayerBoard[{2, 1}]), CellShip);
}

// The mouse player sees the boards exactly as drawn; the focus rectangle lies inside the
// cursor's cell from the first key until the next mouse press.
TEST_F(KeyboardPlay, TheFocusRectangleShowsOnlyAfterAKeyAndInsideTheCursorsCell) {
  Choose(Form.N8);
  PressLeftCell(1, 1);
  EXPECT_TRUE(ShownAsDrawn());

  Type(TKey::Down);
  Type(TKey::Right, 2);
  Driver::ProcessEvents();
  const TPixelBox cell = Form.BoardCells.CellBounds(Cursor());
  const TCanvas& canvas = Form.Image1.Canvas();
  const Driver::TShownPicture shown = Driver::ShownPicture(Form.Image1);
  std::int32_t inside = 0;
  for (std::int32_t y = 0; y < canvas.Height(); ++y)
    for (std::int32_t x = 0; x < canvas.Width(); ++x) {
      if (shown.Pixel(x, y) == canvas.Pixel(x, y)) continue;
      ASSERT_TRUE(x > cell.Left && x < cell.Right && y > cell.Top && y < cell.Bottom)
          << "drawn outside the cell's lines at " << x << ", " << y;
      ++inside;
    }
  EXPECT_GT(inside, 0) << "no focus rectangle in the cursor's cell";

  PressLeftCell(4, 4);
  EXPECT_TRUE(ShownAsDrawn()) << "the mouse press takes the focus rectangle away";
  EXPECT_EQ((Form.Game.PlayerBoard[{4, 4}]), CellShip);
}

}  // namespace
