/*
 * Checks the game state without a window: its starting values, what ClearBoards and BeginPlacement
 * each reset, and that a small game after a large one inherits nothing. The two resets divide the
 * work: clearing empties the boards, while beginning placement zeroes the counters and sets the
 * phase. A new game therefore needs both, after the grid size is set.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "GameInvariants.h"
#include "GameState.h"
#include "Moves.h"
#include "ScriptedDraw.h"

namespace {

int EmptyCells(const TBoard& board) { return board.Count(CellEmpty); }

TEST(GameState, StartsIdleWithEmptyBoardsAndFieldsInTheirOrder) {
  const TGameState state;
  EXPECT_EQ(state.GridSize, 0);
  EXPECT_EQ(state.PlayerShipsPlaced, 0);
  EXPECT_EQ(state.ComputerHits, 0);
  EXPECT_EQ(state.PlayerHits, 0);
  EXPECT_FALSE(state.PlacingShips);
  EXPECT_EQ(EmptyCells(state.ComputerBoard), 100);
  EXPECT_EQ(EmptyCells(state.PlayerBoard), 100);
  EXPECT_EQ(EmptyCells(state.ComputerShots), 100);
  EXPECT_EQ(GameInvariantBreaches(state), "");

  // Listed in the expected order of declaration; each offset must exceed the one before it, so
  // swapping two fields fails the test.
  const std::size_t offsets[] = {
      offsetof(TGameState, GridSize),      offsetof(TGameState, PlayerShipsPlaced),
      offsetof(TGameState, ComputerHits),  offsetof(TGameState, PlayerHits),
      offsetof(TGameState, ComputerBoard), offsetof(TGameState, PlayerBoard),
      offsetof(TGameState, ComputerShots), offsetof(TGameState, PlacingShips),
  };
  for (std::size_t i = 1; i < std::size(offsets); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i;
}

TEST(GameState, ClearingAfterAHardGameEmptiesEveryCellAndKeepsCountersAndPhase) {
  TGameState state;
  state.GridSize = GridSizeHard;
  BeginPlacement(state);
  // Marks in the far corner of the 8 x 8 grid, and a battle under way.
  state.ComputerBoard[{8, 8}] = CellHit;
  state.ComputerBoard[{1, 8}] = CellMiss;
  state.PlayerBoard[{8, 1}] = CellShip;
  state.PlayerBoard[{7, 7}] = CellHit;
  state.ComputerShots[{7, 7}] = CellFired;
  state.PlayerShipsPlaced = 8;
  state.PlayerHits = 5;
  state.ComputerHits = 3;
  state.PlacingShips = false;

  ClearBoards(state);

  EXPECT_EQ(EmptyCells(state.ComputerBoard), 100);
  EXPECT_EQ(EmptyCells(state.PlayerBoard), 100);
  EXPECT_EQ(EmptyCells(state.ComputerShots), 100);
  EXPECT_EQ(state.GridSize, GridSizeHard);
  EXPECT_EQ(state.PlayerShipsPlaced, 8);
  EXPECT_EQ(state.PlayerHits, 5) << "the new-game reset, not clearing, zeroes the counters";
  EXPECT_EQ(state.ComputerHits, 3);
  EXPECT_FALSE(state.PlacingShips);
}

TEST(GameState, AnEasyGameAfterAHardOneLeavesNothingOfItAnywhere) {
  TGameState state;
  state.GridSize = GridSizeHard;
  BeginPlacement(state);
  TScriptedDraw hardFleet;
  // The hard fleet lies on the other diagonal, (1, 8) to (8, 1). Column and row add up to 9, so
  // none of its cells falls inside the 4 x 4 grid.
  for (std::int32_t i = 1; i <= 8; ++i) hardFleet.AppendCell(i, 9 - i);
  PlaceComputerFleet(state, hardFleet.Draw());
  for (std::int32_t i = 1; i <= 8; ++i) PlacePlayerShip(state, {i, 8});

  // The size shrinks before the clearing, so clearing only the grid in play would leave the old
  // ships standing.
  state.GridSize = GridSizeEasy;
  ClearBoards(state);
  BeginPlacement(state);
  TScriptedDraw easyFleet;
  for (std::int32_t i = 1; i <= 4; ++i) easyFleet.AppendCell(i, i);
  PlaceComputerFleet(state, easyFleet.Draw());

  EXPECT_EQ(state.PlayerShipsPlaced, 0);
  // Ships left over from the hard fleet would raise this count above 4.
  EXPECT_EQ(state.ComputerBoard.Count(CellShip), 4);
  EXPECT_EQ(state.PlayerBoard.Count(CellShip), 0);
  EXPECT_EQ(GameInvariantBreaches(state), "");
}

TEST(GameState, BeginPlacementZeroesCountersAndKeepsBoardsAndGridSize) {
  TGameState state;
  state.GridSize = GridSizeNormal;
  // Values other than zero, so that the reset shows.
  state.PlayerShipsPlaced = 6;
  state.ComputerHits = 2;
  state.PlayerHits = 6;
  state.ComputerBoard[{3, 3}] = CellShip;

  BeginPlacement(state);

  EXPECT_TRUE(state.PlacingShips);
  EXPECT_EQ(state.PlayerShipsPlaced, 0);
  EXPECT_EQ(state.ComputerHits, 0);
  EXPECT_EQ(state.PlayerHits, 0);
  EXPECT_EQ(state.GridSize, GridSizeNormal);
  // The extra parentheses keep the macro from splitting its argument at the comma in the braces.
  EXPECT_EQ((state.ComputerBoard[{3, 3}]), CellShip);
}

}  // namespace
