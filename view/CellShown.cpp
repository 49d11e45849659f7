/*
 * Picks the board by side, reads the cell's code and maps it to what is shown, so both overloads
 * share one rule for hiding ships.
 */
#include "CellShown.h"

#include "CellCodes.h"

TCellShown CellShown(TBoardSide side, std::int32_t code) {
  switch (code) {
    case CellShip:
      return side == TBoardSide::Left ? TCellShown::Ship : TCellShown::Water;
    case CellHit:
      return TCellShown::Hit;
    case CellMiss:
      return TCellShown::Miss;
    // Codes other than these three also show as water.
    default:
      return TCellShown::Water;
  }
}

TCellShown CellShown(const TGameState& game, TBoardSide side, TCell cell) {
  const TBoard& board = side == TBoardSide::Left ? game.PlayerBoard : game.ComputerBoard;
  return CellShown(side, board[cell]);
}
