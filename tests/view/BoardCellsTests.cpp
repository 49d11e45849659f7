#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "BoardCells.h"
#include "CellWords.h"
#include "DesignSurface.h"
#include "HitTest.h"

namespace {

// A position handed to the press callback, in the same surface pixels that the hit tests take.
struct TPress {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

// The boards of a game at the design size, with every press and every change recorded. The
// tests stand in for the game by writing its record between refreshes, and for its answer to a
// press by Answer, which runs at the press.
class BoardCells : public ::testing::Test {
protected:
  BoardCells() {
    Cells.OnChanges = [this](const TGridChanges& changes) { Told.push_back(changes); };
  }

  // A new game's placement phase at that grid size, as the new-game sequence begins it and its
  // drawing pass lays it out.
  void StartPlacement(std::int32_t gridSize) {
    Cells.NewGame();
    Game.GridSize = gridSize;
    Game.PlacingShips = true;
    Game.PlayerShipsPlaced = 0;
    Geometry = DesignGeometry(gridSize);
    Game.ComputerBoard.Fill(CellEmpty);
    Game.PlayerBoard.Fill(CellEmpty);
    Cells.Refresh();
    Told.clear();
  }

  // Changes the phase alone and keeps the boards; the report about the cursor changing boards is
  // dropped as well.
  void StartBattle() {
    Game.PlacingShips = false;
    Cells.Refresh();
    Told.clear();
  }

  // Expects each key to be taken, including an arrow that cannot move the cursor because it stands
  // at the edge.
  void Keys(std::initializer_list<TGridKey> keys) {
    for (TGridKey key : keys) EXPECT_TRUE(Cells.HandleKey(key));
  }

  // The mouse's press at the cell's centre, which the game answers by nothing.
  void MouseAt(TGridPlace place) {
    const TPixelBox box = Cells.CellBounds(place);
    Cells.MousePressed();
    Cells.MousePressHandled(static_cast<std::int32_t>((box.Left + box.Right) / 2),
                            static_cast<std::int32_t>((box.Top + box.Bottom) / 2));
  }

  // What the listener was told to say, change by change.
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const TGridChanges& changes : Told)
      if (!changes.Announcement.empty()) said.push_back(changes.Announcement);
    return said;
  }

  TGameState Game;
  TBoardGeometry Geometry;
  std::vector<TPress> Presses;
  std::function<void()> Answer;
  TBoardCells Cells{Game, Geometry, [this](std::int32_t x, std::int32_t y) {
                      Presses.push_back({x, y});
                      if (Answer) Answer();
                    }};
  std::vector<TGridChanges> Told;
};

TEST_F(BoardCells, OffersNoGridBeforeTheFirstGame) {
  EXPECT_EQ(Cells.GridCount(), 0);
  for (TGridKey key : {TGridKey::Right, TGridKey::NextGrid, TGridKey::Press, TGridKey::Summary})
    EXPECT_FALSE(Cells.HandleKey(key));
  EXPECT_TRUE(Presses.empty());
  EXPECT_FALSE(Cells.CursorShown());
  EXPECT_TRUE(Told.empty());
}

TEST_F(BoardCells, NamesBothBoardsAndTheirCells) {
  StartPlacement(6);
  ASSERT_EQ(Cells.GridCount(), 2);
  EXPECT_EQ(Cells.GridName(0), "Ваша доска");
  EXPECT_EQ(Cells.GridName(1), "Доска компьютера");
  EXPECT_EQ(Cells.GridSide(), 6);
  EXPECT_EQ(Cells.CellLabel({1, 1, 2}), "В2, пусто");
  EXPECT_EQ(Cells.CellLabel({0, 5, 0}), "А6, пусто");
  EXPECT_EQ(Cells.PressName(), "Нажать");
  EXPECT_EQ(Cells.GridBounds(0), (TPixelBox{20, 20, 271, 271}));
  EXPECT_EQ(Cells.GridBounds(1), (TPixelBox{291, 20, 542, 271}));
  EXPECT_EQ(Cells.CellBounds({1, 0, 0}), (TPixelBox{291, 20, 332, 61}));
}

TEST_F(BoardCells, ArrowsStopAtTheEdgesAndTabChangesBoards) {
  const struct {
    const char* Name;
    std::vector<TGridKey> Keys;
    TGridPlace Cursor;
  } cases[] = {
      {"start", {}, {0, 0, 0}},
      {"left at the edge", {TGridKey::Left, TGridKey::Up}, {0, 0, 0}},
      {"right to the edge", {TGridKey::Right, TGridKey::Right, TGridKey::Right, TGridKey::Right}, {0, 0, 3}},
      {"down and up", {TGridKey::Down, TGridKey::Down, TGridKey::Up}, {0, 1, 0}},
      {"bottom edge", {TGridKey::Down, TGridKey::Down, TGridKey::Down, TGridKey::Down, TGridKey::Down}, {0, 3, 0}},
      {"end and home", {TGridKey::Down, TGridKey::End}, {0, 1, 3}},
      {"home", {TGridKey::End, TGridKey::Home}, {0, 0, 0}},
      {"tab keeps the cell", {TGridKey::Right, TGridKey::NextGrid}, {1, 0, 1}},
      {"tab twice", {TGridKey::NextGrid, TGridKey::NextGrid}, {0, 0, 0}},
      {"shift tab", {TGridKey::PreviousGrid}, {1, 0, 0}},
      {"the sum moves nothing", {TGridKey::Right, TGridKey::Summary}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    StartPlacement(8);
    Keys({TGridKey::End, TGridKey::Down});
    StartPlacement(4);  // a new level: the cursor at «А1»
    for (TGridKey key : c.Keys) EXPECT_TRUE(Cells.HandleKey(key));
    EXPECT_EQ(Cells.Cursor(), c.Cursor);
  }
  EXPECT_TRUE(Presses.empty());
}

// Every press must land on the cell the cursor names, on either board and at every level.
TEST_F(BoardCells, PressesTheCursorsCellAtItsCentre) {
  for (std::int32_t gridSize : {GridSizeEasy, GridSizeNormal, GridSizeHard}) {
    StartPlacement(gridSize);
    for (std::int32_t grid = 0; grid < 2; ++grid)
      for (std::int32_t row = 0; row < gridSize; ++row)
        for (std::int32_t column = 0; column < gridSize; ++column) {
          Presses.clear();
          Cells.Press({grid, row, column});
          ASSERT_EQ(Presses.size(), 1u);
          const auto hit = grid == 0 ? HitTestLeftBoard(Geometry, gridSize, Presses[0].X, Presses[0].Y)
                                     : HitTestRightBoard(Geometry, gridSize, Presses[0].X, Presses[0].Y);
          ASSERT_TRUE(hit) << gridSize << ": " << grid << ", " << row << ", " << column;
          EXPECT_EQ(*hit, (TCell{column + 1, row + 1}));
          EXPECT_EQ(Cells.Cursor(), (TGridPlace{grid, row, column}));
        }
  }
  StartPlacement(4);
  Presses.clear();
  Keys({TGridKey::Right, TGridKey::Down, TGridKey::Press});
  ASSERT_EQ(Presses.size(), 1u);
  EXPECT_EQ(HitTestLeftBoard(Geometry, 4, Presses[0].X, Presses[0].Y), (TCell{2, 2}));
}

// Where a screen reader puts its focus, the cursor goes, and the next press presses that cell.
TEST_F(BoardCells, TheCursorGoesWhereTheFocusIsPutAndPressesNothingThere) {
  StartPlacement(4);
  Cells.CursorTo({1, 2, 3});
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{1, 2, 3}));
  EXPECT_TRUE(Presses.empty());
  EXPECT_FALSE(Cells.CursorShown()) << "no key has shown it";
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].CursorMoved);
  EXPECT_EQ(Told[0].Announcement, "");
  Keys({TGridKey::Press});
  ASSERT_EQ(Presses.size(), 1u);
  EXPECT_EQ(HitTestRightBoard(Geometry, 4, Presses[0].X, Presses[0].Y), (TCell{4, 3}));
}

TEST_F(BoardCells, ShowsTheCursorFromTheFirstKeyUntilTheNextMousePress) {
  StartPlacement(4);
  EXPECT_FALSE(Cells.CursorShown());
  Cells.MousePressed();
  EXPECT_TRUE(Told.empty());
  Keys({TGridKey::Left});  // at the edge: no move, yet the player now sees where they are
  EXPECT_TRUE(Cells.CursorShown());
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].CursorMoved) << "the cursor shown must be drawn";
  Told.clear();
  Keys({TGridKey::Left});
  EXPECT_TRUE(Told.empty()) << "nothing new to draw";
  Cells.MousePressed();
  EXPECT_FALSE(Cells.CursorShown());
  ASSERT_FALSE(Told.empty());
  EXPECT_TRUE(Told.back().CursorMoved);
}

// The keyboard's own way back to the boards, a box closed by a key, shows the cursor where it
// stands; with no game there is nothing to show.
TEST_F(BoardCells, FocusGainedByKeyboardShowsTheCursorWhereItStands) {
  Cells.FocusGainedByKeyboard();
  EXPECT_FALSE(Cells.CursorShown()) << "no boards yet";
  EXPECT_TRUE(Told.empty());
  StartPlacement(6);
  Cells.Press({0, 3, 2});
  Cells.MousePressed();
  Told.clear();
  Cells.FocusGainedByKeyboard();
  EXPECT_TRUE(Cells.CursorShown());
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 3, 2}));
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].CursorMoved) << "the cursor shown must be drawn";
  Cells.FocusGainedByKeyboard();
  EXPECT_EQ(Told.size(), 1u) << "nothing new to draw";
}

// The battle goes on where the placement ended, on the computer's board; only a new game, which
// the window tells of, brings the cursor back to «А1» of the player's board, also when the
// level is the same and nothing else tells a new game from the old.
TEST_F(BoardCells, TheCursorGoesToTheBoardThePhasePlays) {
  StartPlacement(8);
  Keys({TGridKey::End, TGridKey::Down, TGridKey::Down});
  StartBattle();
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{1, 2, 7}));

  // The same level again from the battle: while its first message is up, still no placement.
  Cells.NewGame();
  Cells.Refresh();
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 0, 0}));
  Game.PlacingShips = true;
  Cells.Refresh();
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 0, 0}));

  // And from the placement, with the cursor on the computer's board.
  Keys({TGridKey::NextGrid, TGridKey::Down});
  Cells.NewGame();
  Cells.Refresh();
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 0, 0}));
}

TEST_F(BoardCells, TheComputersBoardShowsNoShipThatWasNotHit) {
  StartPlacement(8);
  for (std::int32_t column = 1; column <= 8; ++column) Game.ComputerBoard[{column, column}] = CellShip;
  Cells.Refresh();
  EXPECT_TRUE(Told.empty()) << "the computer's fleet laid out tells nothing";
  Game.ComputerBoard[{2, 2}] = CellHit;
  Game.ComputerBoard[{1, 2}] = CellMiss;
  for (std::int32_t row = 0; row < 8; ++row)
    for (std::int32_t column = 0; column < 8; ++column) {
      const TCell cell{column + 1, row + 1};
      const std::string expected = row == 1 && column == 1   ? "попадание"
                                   : row == 1 && column == 0 ? "промах"
                                                             : "пусто";
      EXPECT_EQ(Cells.CellLabel({1, row, column}), CellName(cell) + ", " + expected);
    }
}

TEST_F(BoardCells, AnnouncesEachPressByWhatItChanged) {
  StartPlacement(4);
  Game.PlayerBoard[{1, 1}] = CellShip;
  Game.PlayerShipsPlaced = 1;
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0].Announcement, "А1, корабль. Осталось 3 корабля.");
  EXPECT_EQ(Told[0].Cells, (std::vector<TGridPlace>{{0, 0, 0}}));

  StartBattle();
  Game.ComputerBoard[{3, 2}] = CellMiss;
  Game.PlayerBoard[{2, 3}] = CellHit;
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0].Announcement, "В2, промах. Компьютер, Б3, попадание.");
  EXPECT_EQ(Told[0].Cells, (std::vector<TGridPlace>{{0, 2, 1}, {1, 1, 2}}));
  EXPECT_FALSE(Told[0].Layout);

  Told.clear();
  Game.ComputerBoard[{1, 4}] = CellMiss;  // every draw of the computer's fell on a fired cell
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0].Announcement, "А4, промах. Компьютер пропускает ход.");

  Told.clear();
  Game.ComputerBoard[{2, 2}] = CellHit;  // the last ship: the computer does not fire
  Game.PlayerHits = 4;
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0].Announcement, "Б2, попадание.");

  Told.clear();
  Cells.Refresh();
  EXPECT_TRUE(Told.empty()) << "nothing changed, nothing told";
}

// A press that changes nothing says why, once, and changes nothing on screen.
TEST_F(BoardCells, APressThatChangesNothingSaysWhy) {
  const struct {
    const char* Name;
    bool Placing;
    TGridPlace Place;
    const char* Said;
  } cases[] = {
      {"your own ship in the placement", true, {0, 0, 0}, "А1, уже корабль."},
      {"the computer's board in the placement", true, {1, 2, 1}, "Сначала расставьте корабли."},
      {"your own board in the battle", false, {0, 3, 3}, "Стреляйте по доске компьютера."},
      {"a miss fired at before", false, {1, 1, 2}, "В2, уже промах."},
      {"a hit fired at before", false, {1, 3, 0}, "А4, уже попадание."},
  };
  // The grids' own press, and the mouse's at the cell's centre, as a screen reader clicks.
  const std::function<void(TGridPlace)> presses[] = {
      [this](TGridPlace place) { Cells.Press(place); },
      [this](TGridPlace place) { MouseAt(place); },
  };
  for (const auto& c : cases)
    for (const auto& press : presses) {
      SCOPED_TRACE(c.Name);
      StartPlacement(4);
      Game.PlayerBoard[{1, 1}] = CellShip;
      Game.ComputerBoard[{3, 2}] = CellMiss;
      Game.ComputerBoard[{1, 4}] = CellHit;
      Game.PlacingShips = c.Placing;
      Cells.Refresh();
      Told.clear();
      press(c.Place);
      EXPECT_EQ(Said(), std::vector<std::string>{c.Said});
      for (const TGridChanges& changes : Told) EXPECT_TRUE(changes.Cells.empty());
    }
}

// A mouse press that did something is told by what it did, before any box it opened, and by
// nothing more; one beside the boards is answered by nothing.
TEST_F(BoardCells, AMousePressIsAnsweredByWhatItDidOrOnTheBoardsWhyNot) {
  StartPlacement(4);
  Cells.MousePressed();
  Game.PlayerBoard[{1, 1}] = CellShip;
  Game.PlayerShipsPlaced = 4;
  Cells.Refresh();  // as the box that ends the placement opens
  Game.PlacingShips = false;
  const TPixelBox box = Cells.CellBounds({0, 0, 0});
  Cells.MousePressHandled(static_cast<std::int32_t>(box.Left + 1), static_cast<std::int32_t>(box.Top + 1));
  EXPECT_EQ(Said(), std::vector<std::string>{"А1, корабль. Все корабли расставлены."});

  Told.clear();
  Cells.MousePressed();
  Cells.MousePressHandled(0, 0);
  EXPECT_TRUE(Said().empty());
}

// A move that opens a box is told at the refresh before the box, and the press is answered
// then: what follows the box says no reason for a press that did something.
TEST_F(BoardCells, APressIsAnsweredOnceByWhatItDidBeforeTheBoxItOpens) {
  StartPlacement(4);
  Answer = [this] {
    Game.PlayerBoard[{1, 1}] = CellShip;
    Game.PlayerShipsPlaced = 4;
    Cells.Refresh();  // as the box that ends the placement opens
    Game.PlacingShips = false;
  };
  Cells.Press({0, 0, 0});
  EXPECT_EQ(Said(), std::vector<std::string>{"А1, корабль. Все корабли расставлены."});
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{1, 0, 0})) << "the battle goes on at the same cell";
}

TEST_F(BoardCells, TheSumSaysBothFleetsAndChangesNothing) {
  StartPlacement(4);
  Game.PlayerShipsPlaced = 2;
  Keys({TGridKey::Summary});
  EXPECT_EQ(Said(), std::vector<std::string>{"Кораблей расставлено 2 из 4."});
  EXPECT_FALSE(Told.back().CursorMoved);
  EXPECT_FALSE(Cells.CursorShown());

  StartBattle();
  Game.PlayerHits = 1;
  Game.ComputerHits = 3;
  Keys({TGridKey::Summary});
  EXPECT_EQ(Said(), std::vector<std::string>{"Ваших попаданий 1 из 4. Попаданий компьютера 3 из 4."});
  EXPECT_TRUE(Presses.empty());
}

TEST_F(BoardCells, ANewGameTellsItsChangesAndLeavesTheSayingToItsMessages) {
  StartPlacement(4);
  Game.PlayerBoard[{1, 1}] = CellShip;
  Cells.Refresh();
  StartBattle();
  Game.PlayerBoard[{1, 1}] = CellHit;
  Game.ComputerBoard[{2, 2}] = CellMiss;
  Cells.Refresh();
  Told.clear();

  // The same level again: the boards cleared, placement anew.
  Cells.NewGame();
  Game.PlayerBoard.Fill(CellEmpty);
  Game.ComputerBoard.Fill(CellEmpty);
  Game.PlacingShips = true;
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_EQ(Told[0].Cells, (std::vector<TGridPlace>{{0, 0, 0}, {1, 1, 1}}));
  EXPECT_EQ(Told[0].Announcement, "");
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 0, 0}));

  // Another level, chosen in a battle: every cell is new, and while the new game's first
  // message is up the cursor already waits on the player's board.
  StartBattle();
  Cells.NewGame();
  Game.GridSize = 8;
  Cells.Refresh();
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].Layout);
  EXPECT_TRUE(Told[0].Cells.empty());
  EXPECT_EQ(Told[0].Announcement, "");
  EXPECT_EQ(Cells.Cursor(), (TGridPlace{0, 0, 0}));
}

}  // namespace
