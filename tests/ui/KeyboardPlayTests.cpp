#include <functional>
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

  // The pixels shown over the drawing: the focus rectangle's, which lie strictly inside the
  // cursor's cell, and any others.
  struct TOverDrawing {
    std::int32_t InsideCursor = 0;
    std::int32_t Elsewhere = 0;
  };

  TOverDrawing ShownOverDrawing() {
    Driver::ProcessEvents();
    const TGridBox cell = Form.BoardCells.CellBounds(Cursor());
    const TCanvas& canvas = Form.Image1.Canvas();
    const Driver::TShownPicture shown = Driver::ShownPicture(Form.Image1);
    TOverDrawing over;
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) {
        if (shown.Pixel(x, y) == canvas.Pixel(x, y)) continue;
        const bool inside = x > cell.Left && x < cell.Right && y > cell.Top && y < cell.Bottom;
        ++(inside ? over.InsideCursor : over.Elsewhere);
      }
    return over;
  }

  bool ShownAsDrawn() {
    const TOverDrawing over = ShownOverDrawing();
    return over.InsideCursor == 0 && over.Elsewhere == 0;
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
  const TOverDrawing over = ShownOverDrawing();
  EXPECT_EQ(over.Elsewhere, 0) << "drawn outside the cursor's cell's lines";
  EXPECT_GT(over.InsideCursor, 0) << "no focus rectangle in the cursor's cell";

  PressLeftCell(4, 4);
  EXPECT_TRUE(ShownAsDrawn()) << "the mouse press takes the focus rectangle away";
  EXPECT_EQ((Form.Game.PlayerBoard[{4, 4}]), CellShip);
}

// The menu bar answers the keyboard alike on every front end: F10, or Alt alone, goes to «Игра»,
// and Down to its first item, «Легко», from before a game and from the boards alike.
struct TMenuKeysCase {
  const char* Name;
  std::vector<TKey> Keys;
  std::int32_t GridSize;
};

const TMenuKeysCase MenuKeysCases[] = {
    {"F10DownEnter", {TKey::F10, TKey::Down, TKey::Return}, GridSizeEasy},
    {"AltDownEnter", {TKey::Alt, TKey::Down, TKey::Return}, GridSizeEasy},
    {"F10DownDownEnter", {TKey::F10, TKey::Down, TKey::Down, TKey::Return}, GridSizeNormal},
};

class MenusByKeyboard : public KeyboardPlay, public ::testing::WithParamInterface<TMenuKeysCase> {};

TEST_P(MenusByKeyboard, ChooseTheLevelTheKeysReach) {
  for (const bool boardsShown : {false, true}) {
    if (boardsShown) Choose(Form.N9);
    Driver::TypeKeys(Form, GetParam().Keys);
    EXPECT_EQ(Form.Game.GridSize, GetParam().GridSize) << (boardsShown ? "from the boards" : "before a game");
    EXPECT_EQ(Messages.size(), boardsShown ? 3u : 1u);
  }
  EXPECT_TRUE((GetParam().GridSize == GridSizeEasy ? Form.N7 : Form.N8).Checked());
}

INSTANTIATE_TEST_SUITE_P(Keys, MenusByKeyboard, ::testing::ValuesIn(MenuKeysCases),
                         [](const ::testing::TestParamInfo<TMenuKeysCase>& info) { return info.param.Name; });

// A box that a key closes gives the boards the focus back with the cursor's focus rectangle shown
// at once, as a key of the boards' own would show it; a box closed by a click leaves the boards
// as drawn. The real boxes, not the messages' stand-in.
struct TBoxClosingCase {
  const char* Name;
  std::function<void(Driver::TOpenBox& box)> Close;
  bool CursorShown;
};

const TBoxClosingCase BoxClosingCases[] = {
    {"Enter", [](Driver::TOpenBox& box) { box.PressKey(TKey::Return); }, true},
    {"Esc", [](Driver::TOpenBox& box) { box.PressKey(TKey::Escape); }, true},
    {"Space", [](Driver::TOpenBox& box) { box.PressKey(TKey::Space); }, true},
    {"ClickOnOK", [](Driver::TOpenBox& box) { box.ClickOK(); }, false},
};

class BoxClosing : public KeyboardPlay, public ::testing::WithParamInterface<TBoxClosingCase> {};

TEST_P(BoxClosing, ShowsTheCursorAtOnceOnlyWhenAKeyClosedIt) {
  SetMessageHandler({});
  const auto closer = Driver::WhenBoxOpens([](Driver::TOpenBox& box) {
    EXPECT_TRUE(box.WaitUntilActive());
    GetParam().Close(box);
  });
  Choose(Form.N7);
  ASSERT_TRUE(Driver::WaitForKeyboardFocus(Form.Image1));
  EXPECT_EQ(Form.BoardCells.CursorShown(), GetParam().CursorShown);
  const TOverDrawing over = ShownOverDrawing();
  EXPECT_EQ(over.Elsewhere, 0);
  EXPECT_EQ(over.InsideCursor > 0, GetParam().CursorShown) << "the focus rectangle in «А1»";
}

INSTANTIATE_TEST_SUITE_P(Ways, BoxClosing, ::testing::ValuesIn(BoxClosingCases),
                         [](const ::testing::TestParamInfo<TBoxClosingCase>& info) { return info.param.Name; });

}  // namespace
