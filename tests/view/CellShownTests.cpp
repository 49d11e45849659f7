#include <gtest/gtest.h>

#include "CellCodes.h"
#include "CellShown.h"

// What each board shows of each code: the computer's fleet is water until hit, and the
// computer's own record of its shots is never a mark.
TEST(CellShown, EachBoardShowsItsCodesAsItIsDrawn) {
  const struct {
    TBoardSide Side;
    std::int32_t Code;
    TCellShown Shown;
  } cases[] = {
      {TBoardSide::Left, CellEmpty, TCellShown::Water},  {TBoardSide::Left, CellShip, TCellShown::Ship},
      {TBoardSide::Left, CellHit, TCellShown::Hit},      {TBoardSide::Left, CellMiss, TCellShown::Miss},
      {TBoardSide::Right, CellEmpty, TCellShown::Water}, {TBoardSide::Right, CellShip, TCellShown::Water},
      {TBoardSide::Right, CellHit, TCellShown::Hit},     {TBoardSide::Right, CellMiss, TCellShown::Miss},
      {TBoardSide::Left, CellFired, TCellShown::Water},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellShown(c.Side, c.Code), c.Shown) << (c.Side == TBoardSide::Left ? "left " : "right ") << c.Code;
}

TEST(CellShown, ReadsThePlayersBoardOnTheLeftAndTheComputersOnTheRight) {
  TGameState game;
  game.GridSize = 4;
  game.PlayerBoard[{2, 3}] = CellShip;
  game.ComputerBoard[{2, 3}] = CellMiss;
  game.ComputerBoard[{1, 1}] = CellShip;
  EXPECT_EQ(CellShown(game, TBoardSide::Left, {2, 3}), TCellShown::Ship);
  EXPECT_EQ(CellShown(game, TBoardSide::Right, {2, 3}), TCellShown::Miss);
  EXPECT_EQ(CellShown(game, TBoardSide::Right, {1, 1}), TCellShown::Water);
}
