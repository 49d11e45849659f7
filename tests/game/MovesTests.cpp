/*
 * Plays the rules of placement and shooting straight on a TGameState, from the first ship to a win
 * or a loss. The tests bring the state to the phase they need, mostly through StartGame or
 * StartBattle, then make moves and compare the outcome, the boards and the counters. Chance is
 * replaced by a TScriptedDraw, which hands the computer's moves their cells in a fixed order, so a
 * test can also tell how many draws a move used. Where GameInvariantBreaches is asked, an empty
 * string means that the state is still consistent.
 */
#include <gtest/gtest.h>

#include "GameInvariants.h"
#include "Moves.h"
#include "ScriptedDraw.h"

namespace {

// A game of the given size in its placement phase, with the computer's fleet on the first
// GridSize cells of the diagonal.
class Moves : public ::testing::Test {
protected:
  // The order matters: PlaceComputerFleet places nothing until the grid size is set and placement
  // has begun.
  void StartGame(std::int32_t gridSize) {
    State.GridSize = gridSize;
    ClearBoards(State);
    BeginPlacement(State);
    TScriptedDraw fleet;
    // A fleet has as many ships as the grid has columns, so size 4 gives (1,1), (2,2), (3,3) and
    // (4,4). No cell repeats, so none is drawn again.
    for (std::int32_t i = 1; i <= gridSize; ++i) fleet.AppendCell(i, i);
    PlaceComputerFleet(State, fleet.Draw());
  }

  // Places the player's fleet on the first row and enters the battle.
  void StartBattle(std::int32_t gridSize) {
    // Afterwards (1,1) is a ship on both boards, while (2,1) is a ship of the player's but water
    // on the computer's. The shots in the tests below rely on this.
    StartGame(gridSize);
    for (std::int32_t column = 1; column <= gridSize; ++column) PlacePlayerShip(State, {column, 1});
    // A failed ASSERT leaves only this helper: the test body goes on, with the state still in
    // placement.
    ASSERT_TRUE(PlacementComplete(State));
    State.PlacingShips = false;
  }

  // GoogleTest builds a new fixture for each test, so a test that skips StartGame sees the state
  // as it is before the first game.
  TGameState State;
};

// Six cells are scripted for four ships: both repeats of (2,3) are passed over, and the script
// must run out exactly with the fourth ship.
TEST_F(Moves, ComputerFleetRedrawsOccupiedCellsWithoutCountingThem) {
  State.GridSize = GridSizeEasy;
  BeginPlacement(State);
  TScriptedDraw draw;
  draw.AppendCell(2, 3);
  draw.AppendCell(2, 3);  // occupied: drawn again
  draw.AppendCell(3, 2);  // the transposed cell is a different one: column comes first
  draw.AppendCell(2, 3);
  draw.AppendCell(4, 4);
  draw.AppendCell(1, 4);

  PlaceComputerFleet(State, draw.Draw());

  EXPECT_EQ(draw.Remaining(), 0u);
  EXPECT_EQ(State.ComputerBoard.Count(CellShip), 4);
  for (const TCell cell : {TCell{2, 3}, TCell{3, 2}, TCell{4, 4}, TCell{1, 4}})
    EXPECT_EQ(State.ComputerBoard[cell], CellShip) << cell.Column << ", " << cell.Row;
  EXPECT_EQ(GameInvariantBreaches(State), "");
}

TEST_F(Moves, ComputerFleetDoesNothingOutsidePlacementOrBeforeTheFirstGame) {
  TScriptedDraw draw;  // any draw at all fails the test
  PlaceComputerFleet(State, draw.Draw());
  // Now there is a grid size but still no BeginPlacement, so the phase alone must stop the call.
  State.GridSize = GridSizeNormal;
  PlaceComputerFleet(State, draw.Draw());
  EXPECT_EQ(State.ComputerBoard.Count(CellShip), 0);
}

TEST_F(Moves, PlayerPlacementAddsAShipOnlyOnAnEmptyCellOfTheGrid) {
  StartGame(GridSizeEasy);
  EXPECT_EQ(PlacePlayerShip(State, {2, 3}), TPlacement::Placed);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ((State.PlayerBoard[{2, 3}]), CellShip);

  struct Case {
    TCell Cell;
    const char* Why;
  };
  const Case refused[] = {
      {{2, 3}, "a second click on a ship"},
      {{0, 1}, "column 0"},
      {{1, 0}, "row 0"},
      {{5, 1}, "beyond the 4 x 4 grid"},
      {{10, 10}, "the board's last cell, outside the grid in play"},
      {{11, 3}, "off the 10 x 10 board"},
      {{-7, 2}, "negative"},
  };
  for (const Case& c : refused) {
    EXPECT_EQ(PlacePlayerShip(State, c.Cell), TPlacement::Refused) << c.Why;
    // The count stays at the one ship placed above, so a refusal changes nothing.
    EXPECT_EQ(State.PlayerShipsPlaced, 1) << c.Why;
  }
  EXPECT_EQ(State.PlayerBoard.Count(CellShip), 1);
  EXPECT_FALSE(PlacementComplete(State));
  EXPECT_EQ(GameInvariantBreaches(State), "");
}

TEST_F(Moves, PlacementIsCompleteWithTheLastShipAndRefusedInBattle) {
  StartGame(GridSizeNormal);
  // Five of the six ships that a grid of size 6 needs, so one more completes the fleet.
  for (std::int32_t column = 1; column <= 5; ++column) PlacePlayerShip(State, {column, 6});
  EXPECT_FALSE(PlacementComplete(State));
  PlacePlayerShip(State, {6, 6});
  EXPECT_TRUE(PlacementComplete(State));

  State.PlacingShips = false;
  // The cell is empty and within the grid, so the refusal cannot come from the cell itself.
  EXPECT_EQ(PlacePlayerShip(State, {1, 1}), TPlacement::Refused);
  EXPECT_EQ(State.PlayerShipsPlaced, 6);
}

TEST_F(Moves, PlayerShotMarksTheComputerBoardAndRefusesMarkedCells) {
  StartBattle(GridSizeEasy);
  struct Case {
    TCell Cell;
    TPlayerShot Expected;
    std::int32_t Mark;
    std::int32_t HitsAfter;
  };
  // The rows run in order on one state and cannot be rearranged: the second shots at (1,1) and
  // (2,1) are refused because of the first ones, and HitsAfter is a running total.
  const Case shots[] = {
      {{2, 1}, TPlayerShot::Miss, CellMiss, 0},    {{1, 1}, TPlayerShot::Hit, CellHit, 1},
      {{1, 1}, TPlayerShot::Refused, CellHit, 1},  {{2, 1}, TPlayerShot::Refused, CellMiss, 1},
      {{5, 5}, TPlayerShot::Refused, CellEmpty, 1}, {{0, 0}, TPlayerShot::Refused, CellEmpty, 1},
  };
  for (const Case& c : shots) {
    EXPECT_EQ(FirePlayerShot(State, c.Cell), c.Expected) << c.Cell.Column << ", " << c.Cell.Row;
    // (0,0) is not on the board and must not be used as an index. (5,5) is on it, though outside
    // the 4 x 4 grid, so its mark is read and must still be empty.
    if (TBoard::Holds(c.Cell)) {
      EXPECT_EQ(State.ComputerBoard[c.Cell], c.Mark);
    }
    EXPECT_EQ(State.PlayerHits, c.HitsAfter);
  }
}

// The target holds a ship, so a shot let through would show both in the mark and in the hit count.
TEST_F(Moves, PlayerShotIsRefusedDuringPlacement) {
  StartGame(GridSizeEasy);
  EXPECT_EQ(FirePlayerShot(State, {1, 1}), TPlayerShot::Refused);
  EXPECT_EQ((State.ComputerBoard[{1, 1}]), CellShip);
  EXPECT_EQ(State.PlayerHits, 0);
}

TEST_F(Moves, TheHitOnTheLastComputerShipWinsAtOnce) {
  StartBattle(GridSizeEasy);
  // Three of the four ships give plain hits; the fourth must report Win in place of Hit.
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(FirePlayerShot(State, {i, i}), TPlayerShot::Hit);
  EXPECT_EQ(FirePlayerShot(State, {4, 4}), TPlayerShot::Win);
  EXPECT_EQ(State.PlayerHits, 4);
  EXPECT_EQ(State.ComputerShots.Count(CellFired), 0) << "the computer does not fire after the win";
}

TEST_F(Moves, ComputerShotRedrawsFiredCellsUntilAFreshOne) {
  StartBattle(GridSizeEasy);
  TScriptedDraw draw;
  draw.AppendCell(3, 1);
  EXPECT_EQ(FireComputerShot(State, draw.Draw()).Outcome, TComputerShot::Hit);

  draw.AppendCell(3, 1);  // already fired at
  draw.AppendCell(3, 1);
  draw.AppendCell(2, 4);
  // The script carries on after the first shot: two pairs fall on (3,1) and are passed over, the
  // third is taken. Row 4 is water, as the player's fleet lies in row 1, so the hit count stays at
  // 1.
  const TComputerShotResult result = FireComputerShot(State, draw.Draw());
  EXPECT_EQ(result.Outcome, TComputerShot::Miss);
  EXPECT_EQ(result.Target, (TCell{2, 4}));
  EXPECT_EQ((State.PlayerBoard[{2, 4}]), CellMiss);
  EXPECT_EQ((State.ComputerShots[{2, 4}]), CellFired);
  EXPECT_EQ(State.ComputerHits, 1);
  EXPECT_EQ(draw.Remaining(), 0u);
  EXPECT_EQ(GameInvariantBreaches(State), "");
}

// The limit is GridSize^2 attempts plus one last: 17 draws at GridSize 4.
TEST_F(Moves, ComputerLosesItsTurnWhenAllSeventeenDrawsFallOnFiredCells) {
  StartBattle(GridSizeEasy);
  TScriptedDraw opening;
  opening.AppendCell(1, 1);  // a hit
  opening.AppendCell(4, 4);  // a miss
  FireComputerShot(State, opening.Draw());
  FireComputerShot(State, opening.Draw());
  // A full copy, against which the boards and the hit count are compared once the turn is lost.
  const TGameState before = State;

  TScriptedDraw draw;
  // Even passes give (4,4) and odd ones (1,1), so cells marked as a miss and as a hit both count
  // as fired at.
  for (int i = 0; i < 16; ++i) draw.AppendCell(i % 2 ? 1 : 4, i % 2 ? 1 : 4);
  draw.AppendCell(1, 1);  // the 17th and last draw: the shot goes here
  draw.AppendCell(2, 2);  // never drawn
  const TComputerShotResult result = FireComputerShot(State, draw.Draw());

  EXPECT_EQ(result.Outcome, TComputerShot::LostTurn);
  EXPECT_EQ(result.Target, (TCell{1, 1}));
  // Each cell takes two draws, column and row: 17 x 2 = 34. The pair for (2,2) is left over.
  EXPECT_EQ(draw.Used(), 34u);
  EXPECT_EQ(State.PlayerBoard, before.PlayerBoard);
  EXPECT_EQ(State.ComputerShots, before.ComputerShots);
  EXPECT_EQ(State.ComputerHits, before.ComputerHits);
  EXPECT_EQ(GameInvariantBreaches(State), "");
}

// The other side of the limit: 16 draws on a fired cell do not cost the turn if the 17th is fresh.
// (2,1) is in the player's row of ships, hence a hit.
TEST_F(Moves, TheLastOfTheSeventeenDrawsStillFiresWhenItFindsAFreshCell) {
  StartBattle(GridSizeEasy);
  TScriptedDraw opening;
  opening.AppendCell(4, 4);
  FireComputerShot(State, opening.Draw());

  TScriptedDraw draw;
  for (int i = 0; i < 16; ++i) draw.AppendCell(4, 4);
  draw.AppendCell(2, 1);
  const TComputerShotResult result = FireComputerShot(State, draw.Draw());
  EXPECT_EQ(result.Outcome, TComputerShot::Hit);
  EXPECT_EQ(result.Target, (TCell{2, 1}));
  EXPECT_EQ(draw.Remaining(), 0u);
}

TEST_F(Moves, TheHitOnThePlayersLastShipIsALoss) {
  StartBattle(GridSizeEasy);
  TScriptedDraw draw;
  // One script serves all four shots, each taking the next pair, so the ships fall from left to
  // right and the fourth shot reports Loss in place of Hit.
  for (std::int32_t column = 1; column <= 4; ++column) draw.AppendCell(column, 1);
  for (int shot = 1; shot <= 3; ++shot) EXPECT_EQ(FireComputerShot(State, draw.Draw()).Outcome, TComputerShot::Hit);
  EXPECT_EQ(FireComputerShot(State, draw.Draw()).Outcome, TComputerShot::Loss);
  EXPECT_EQ(State.ComputerHits, 4);
  EXPECT_EQ(GameInvariantBreaches(State), "");
}

// With nothing scripted, the phase has to be checked before the first draw, both on a fresh state
// and during placement.
TEST_F(Moves, ComputerShotIsRefusedWithoutADrawOutsideTheBattle) {
  TScriptedDraw draw;  // any draw fails the test
  EXPECT_EQ(FireComputerShot(State, draw.Draw()).Outcome, TComputerShot::Refused) << "before the first game";
  StartGame(GridSizeNormal);
  EXPECT_EQ(FireComputerShot(State, draw.Draw()).Outcome, TComputerShot::Refused) << "during placement";
  EXPECT_EQ(State.ComputerShots.Count(CellFired), 0);
}

}  // namespace
