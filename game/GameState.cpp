/*
 * A new game needs both resets; they touch separate fields, so either may run first.
 */
#include "GameState.h"

void ClearBoards(TGameState& state) {
  state.ComputerBoard.Fill(CellEmpty);
  state.PlayerBoard.Fill(CellEmpty);
  state.ComputerShots.Fill(CellEmpty);
}

void BeginPlacement(TGameState& state) {
  state.PlacingShips = true;
  state.PlayerShipsPlaced = 0;
  state.ComputerHits = 0;
  state.PlayerHits = 0;
}
