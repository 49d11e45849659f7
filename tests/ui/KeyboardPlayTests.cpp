#include <functional>
#include <string>
#include <vector>

#include "GameInvariants.h"
#include "GameMessages.h"
#include "GameWindowFixture.h"
#include "CellWords.h"
#include "Levels.h"

namespace {

using Driver::TKey;

// Plays on the boards with the keyboard alone: every move of the cursor and every press is a
// key typed into the window. What the boards tell a screen reader to say is heard on the way to
// the front end; so also for the mouse's presses, since screen readers click too.
class KeyboardPlay : public GameWindowFixture {
protected:
  KeyboardPlay() {
    Form.BoardCells.OnChanges = [this, frontEnd = Form.BoardCells.OnChanges](const TGridChanges& changes) {
      if (!changes.Announcement.empty()) Heard.push_back(changes.Announcement);
      frontEnd(changes);
    };
  }

  // A count of zero types nothing, which the cursor walk relies on when the row is already right
  // or the column is the first.
  void Type(TKey key, std::int32_t times = 1) {
    for (std::int32_t i = 0; i < times; ++i) Driver::TypeKey(Form, key);
  }

  // The last thing said.
  std::string Said() const { return Heard.empty() ? std::string() : Heard.back(); }

  TGridPlace Cursor() const { return Form.BoardCells.Cursor(); }

  // Walks the cursor to the cell of its board, from wherever it stands, and presses it.
  void PressWithKeys(TCell cell, TKey press = TKey::Space) {
    // From row index 0 to the cell {3, 2}: rows is 2 - 1 - 0 = 1, so one Down; Home then gives a
    // known column and two Rights reach column index 2.
    const TGridPlace at = Cursor();
    const std::int32_t rows = cell.Row - 1 - at.Row;
    Type(rows > 0 ? TKey::Down : TKey::Up, rows > 0 ? rows : -rows);
    Type(TKey::Home);
    Type(TKey::Right, cell.Column - 1);
    // A failed ASSERT leaves only this helper, before the press, so a wrong cell is not pressed;
    // the calling test still runs on.
    ASSERT_EQ(Cursor().Row, cell.Row - 1);
    ASSERT_EQ(Cursor().Column, cell.Column - 1);
    Type(press);
  }

  // Puts one ship in each column of row 2, as many as the grid is wide, and the last of them ends
  // the placement. Tests that need the fleet's position count on that row.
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
    const TPixelBox cell = Form.BoardCells.CellBounds(Cursor());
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

  std::vector<std::string> Heard;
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
  // The second request to place ships follows the win without any further key: the end of a game
  // starts the next one.
  const std::vector<std::string> expected = {PlaceShipsMessage, OpenFireMessage, PlayerWonMessage, PlaceShipsMessage};
  EXPECT_EQ(Messages, expected);
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Cursor(), (TGridPlace{0, 0, 0})) << "the next game starts on the player's board";
  EXPECT_TRUE(Driver::HasKeyboardFocus(Form.Image1));
}

TEST_P(WholeGameByKeyboard, FiringAtWaterWhileTheComputerFindsEveryShipLoses) {
  Choose(Form.*(GetParam().Item));
  PlaceFleetWithKeys();
  // Scripts the computer's shots at exactly the cells of row 2 that hold the fleet. This has to
  // come before the first shot is fired.
  for (std::int32_t column = 1; column <= GetParam().GridSize; ++column) Draw.AppendCell(column, 2);
  // The list is taken once, before any shot, so its indexes stay valid while the cells fired at
  // stop being empty.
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
  // Column 2, row 1 of the board is the cursor's {0, 0, 1}: the cell was kept through both changes
  // of board.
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

// The same keys do the same on every front end: Shift changes nothing but Tab's way; with Ctrl,
// Alt or the logo key held no key is the boards'; a key's repeat moves again but never presses.
// Each case starts from Б2 of the player's board with three ships of four placed, so that a
// press places the last, the battle puts the cursor on the computer's board at Б2, and a second
// press there would fire a shot the player never aimed.
TEST_F(KeyboardPlay, EveryFrontEndReadsTheSameKeysAlike) {
  const TGridPlace start{0, 1, 1};
  const TGridPlace battle{1, 1, 1};
  const struct {
    const char* Name;
    TKey Key;
    TKeyModifiers Held;
    bool Repeated;
    TGridPlace Cursor;
    std::int32_t Ships;
  } cases[] = {
      {"Right", TKey::Right, 0, false, {0, 1, 2}, 3},
      {"Shift+Right", TKey::Right, kmShift, false, {0, 1, 2}, 3},
      {"Ctrl+Right", TKey::Right, kmCtrl, false, start, 3},
      {"Alt+Right", TKey::Right, kmAlt, false, start, 3},
      {"Meta+Right", TKey::Right, kmMeta, false, start, 3},
      {"Right held", TKey::Right, 0, true, {0, 1, 3}, 3},
      {"Space", TKey::Space, 0, false, battle, 4},
      {"Shift+Space", TKey::Space, kmShift, false, battle, 4},
      {"Ctrl+Space", TKey::Space, kmCtrl, false, start, 3},
      {"Space held", TKey::Space, 0, true, battle, 4},
      {"Enter", TKey::Return, 0, false, battle, 4},
      {"Shift+Enter", TKey::Return, kmShift, false, battle, 4},
      {"Ctrl+Enter", TKey::Return, kmCtrl, false, start, 3},
      {"Enter held", TKey::Return, 0, true, battle, 4},
      {"Tab", TKey::Tab, 0, false, {1, 1, 1}, 3},
      {"Shift+Tab", TKey::Tab, kmShift, false, {1, 1, 1}, 3},
      {"Ctrl+Tab", TKey::Tab, kmCtrl, false, start, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Choose(Form.N7);
    for (std::int32_t column = 1; column <= 3; ++column) PressLeftCell(column, 4);
    Type(TKey::Down);
    Type(TKey::Right);
    ASSERT_EQ(Cursor(), start);
    Driver::TypeKey(Form, c.Key, c.Held, c.Repeated);
    EXPECT_EQ(Cursor(), c.Cursor);
    EXPECT_EQ(Form.Game.PlayerShipsPlaced, c.Ships);
    EXPECT_EQ(Form.Game.ComputerBoard.Count(CellHit) + Form.Game.ComputerBoard.Count(CellMiss), 0)
        << "a shot the player never aimed";
    EXPECT_TRUE(Driver::HasKeyboardFocus(Form.Image1));
  }
}

// The new-game sequence tells the boards that a new game began: the same level chosen again
// starts on «А1» of the player's board, from the placement and from the battle alike.
TEST_F(KeyboardPlay, EveryNewGameStartsOnThePlayersBoardAtA1) {
  Choose(Form.N7);
  PressLeftCell(1, 1);
  Type(TKey::Tab);
  Type(TKey::Right);
  ASSERT_EQ(Cursor(), (TGridPlace{1, 0, 1}));
  Choose(Form.N7);
  EXPECT_EQ(Cursor(), (TGridPlace{0, 0, 0})) << "the same level again, from the placement";
  Type(TKey::Space);
  EXPECT_EQ((Form.Game.PlayerBoard[{1, 1}]), CellShip) << "Space places the ship at «А1»";

  for (std::int32_t column = 2; column <= 4; ++column) PressLeftCell(column, 1);
  ASSERT_FALSE(Form.Game.PlacingShips);
  ASSERT_EQ(Cursor().Grid, 1);
  Choose(Form.N7);
  EXPECT_EQ(Cursor(), (TGridPlace{0, 0, 0})) << "the same level again, from the battle";
  EXPECT_TRUE(Driver::HasKeyboardFocus(Form.Image1));
}

// Every press says what it did, and where it did nothing, why; F2 says both fleets. No word of
// it shows on screen: the game's refusals stay as they are.
TEST_F(KeyboardPlay, EveryPressIsAnsweredAndF2SaysBothFleets) {
  Choose(Form.N7);
  Type(TKey::Space);
  EXPECT_EQ(Said(), "А1, корабль. Осталось 3 корабля.");
  Type(TKey::Return);
  EXPECT_EQ(Said(), "А1, уже корабль.");
  Type(TKey::Tab);
  Type(TKey::Space);
  EXPECT_EQ(Said(), "Сначала расставьте корабли.");
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 1);
  Type(TKey::F2);
  EXPECT_EQ(Said(), "Кораблей расставлено 1 из 4.");
  Type(TKey::BackTab);
  for (std::int32_t column = 2; column <= 4; ++column) PressWithKeys({column, 1});
  EXPECT_EQ(Said(), "Г1, корабль. Все корабли расставлены.");
  ASSERT_FALSE(Form.Game.PlacingShips);

  const std::vector<TCell> water = ComputerCells(CellEmpty);
  Draw.AppendCell(4, 4);
  PressWithKeys(water[0]);
  EXPECT_EQ(Said(), CellName(water[0]) + ", промах. Компьютер, Г4, промах.");
  Type(TKey::Space);
  EXPECT_EQ(Said(), CellName(water[0]) + ", уже промах.");
  Type(TKey::BackTab);
  Type(TKey::Space);
  EXPECT_EQ(Said(), "Стреляйте по доске компьютера.");
  Type(TKey::F2);
  EXPECT_EQ(Said(), "Ваших попаданий 0 из 4. Попаданий компьютера 0 из 4.");

  // Every draw of the computer's falls on the cell it has fired at: it loses its turn.
  for (int attempt = 0; attempt < 17; ++attempt) Draw.AppendCell(4, 4);
  Type(TKey::Tab);
  PressWithKeys(water[1]);
  EXPECT_EQ(Said(), CellName(water[1]) + ", промах. Компьютер пропускает ход.");
  EXPECT_EQ(Messages, (std::vector<std::string>{PlaceShipsMessage, OpenFireMessage}));
}

// A screen reader clicks with the mouse at the cell it reads: a mouse press is answered as a
// key's is, by what it did or by why it did nothing; one beside the boards by nothing.
TEST_F(KeyboardPlay, AMousePressIsAnsweredAsAKeysIs) {
  Choose(Form.N7);
  PressLeftCell(1, 1);
  EXPECT_EQ(Said(), "А1, корабль. Осталось 3 корабля.");
  PressLeftCell(1, 1);
  EXPECT_EQ(Said(), "А1, уже корабль.");
  PressRightCell(2, 2);
  EXPECT_EQ(Said(), "Сначала расставьте корабли.");
  Heard.clear();
  Press(281, 100);  // between the boards
  EXPECT_TRUE(Heard.empty());
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 1);
}

// A move that opens a box is told before the box is up, so that a screen reader says what the
// move did before it reads the box: the last ship before «Расстреливайте…», and the shot that
// wins before «Поздравляем!». So with the real box too.
TEST_F(KeyboardPlay, WhatAMoveDidIsToldBeforeTheBoxItOpens) {
  std::vector<std::string> saidAtBox;
  OnMessage = [this, &saidAtBox](const std::string&) { saidAtBox.push_back(Said()); };
  Choose(Form.N7);
  PlaceFleetWithKeys();
  TCell last{};
  for (const TCell target : ComputerCells(CellShip)) {
    last = target;
    PressWithKeys(target, TKey::Return);
  }
  ASSERT_EQ(Messages, (std::vector<std::string>{PlaceShipsMessage, OpenFireMessage, PlayerWonMessage, PlaceShipsMessage}));
  EXPECT_EQ(saidAtBox[1], "Г2, корабль. Все корабли расставлены.");
  EXPECT_EQ(saidAtBox[2], CellName(last) + ", попадание.");

  Choose(Form.N7);
  for (std::int32_t column = 1; column <= 3; ++column) PressLeftCell(column, 1);
  SetMessageHandler({});
  std::string saidAtRealBox;
  const auto closer = Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
    saidAtRealBox = Said();
    EXPECT_TRUE(box.WaitUntilActive());
    box.PressKey(TKey::Return);
  });
  PressWithKeys({4, 1});
  EXPECT_EQ(saidAtRealBox, "Г1, корабль. Все корабли расставлены.");
}

}  // namespace
