/*
 * Applies the moves of both sides to a TGameState held by the caller, with PlacingShips deciding
 * which are accepted. Fleets are laid while it is true and shots need it false; no move clears it,
 * so the caller must, once PlacementComplete holds. A hit turns CellShip into CellHit and raises
 * that side's counter, and the game is decided when the counter equals GridSize.
 */
#include "Moves.h"

#include <cassert>

namespace {

// Rejects the initial GridSize of 0, which would break the draw's n > 0 rule.
bool ValidGridSize(const TGameState& state) {
  return state.GridSize >= 1 && state.GridSize <= TBoard::Side;
}

// A position drawn column first, then row, each as draw(GridSize) + 1.
TCell DrawCell(const TGameState& state, const TRandomDraw& draw) {
  TCell cell;
  cell.Column = draw(state.GridSize) + 1;
  cell.Row = draw(state.GridSize) + 1;
  // With NDEBUG this check vanishes, so both callers test InGrid again before indexing a board.
  assert(state.InGrid(cell) && "a draw gave a value outside 0..n-1");
  return cell;
}

}  // namespace

void PlaceComputerFleet(TGameState& state, const TRandomDraw& draw) {
  if (!state.PlacingShips || !ValidGridSize(state)) return;
  // GridSize ships always fit in GridSize^2 cells, so the retry ends.
  std::int32_t placed = 0;
  while (placed < state.GridSize) {
    const TCell cell = DrawCell(state, draw);
    if (!state.InGrid(cell)) return;  // a faulty draw: leave the board as it is
    if (state.ComputerBoard[cell] == CellEmpty) {
      state.ComputerBoard[cell] = CellShip;
      ++placed;
    }
  }
}

TPlacement PlacePlayerShip(TGameState& state, TCell cell) {
  if (!state.PlacingShips || !state.InGrid(cell)) return TPlacement::Refused;
  if (state.PlayerBoard[cell] != CellEmpty) return TPlacement::Refused;
  state.PlayerBoard[cell] = CellShip;
  ++state.PlayerShipsPlaced;
  return TPlacement::Placed;
}

bool PlacementComplete(const TGameState& state) {
  return state.PlayerShipsPlaced >= state.GridSize;
}

TPlayerShot FirePlayerShot(TGameState& state, TCell cell) {
  if (state.PlacingShips || !state.InGrid(cell)) return TPlayerShot::Refused;
  std::int32_t& target = state.ComputerBoard[cell];
  // Refusing repeats keeps a ship from counting twice, which the equality test for a win relies
  // on.
  if (target == CellHit || target == CellMiss) return TPlayerShot::Refused;
  if (target == CellShip) {
    target = CellHit;
    ++state.PlayerHits;
    return state.PlayerHits == state.GridSize ? TPlayerShot::Win : TPlayerShot::Hit;
  }
  target = CellMiss;
  return TPlayerShot::Miss;
}

TComputerShotResult FireComputerShot(TGameState& state, const TRandomDraw& draw) {
  if (state.PlacingShips || !ValidGridSize(state)) return {};
  const std::int32_t limit = state.GridSize * state.GridSize;
  TCell cell;
  for (std::int32_t attempt = 1;; ++attempt) {
    cell = DrawCell(state, draw);
    if (!state.InGrid(cell)) return {};
    if (state.ComputerShots[cell] == CellEmpty) {
      state.ComputerShots[cell] = CellFired;
      break;
    }
    // With GridSize 4 the limit is 16: attempt 16 still loops, attempt 17 ends it with the last
    // cell drawn.
    if (attempt > limit) break;  // that was the (limit + 1)-th and last draw
  }
  std::int32_t& target = state.PlayerBoard[cell];
  if (target == CellEmpty) {
    target = CellMiss;
    return {TComputerShot::Miss, cell};
  }
  if (target == CellShip) {
    target = CellHit;
    ++state.ComputerHits;
    return {state.ComputerHits == state.GridSize ? TComputerShot::Loss : TComputerShot::Hit, cell};
  }
  // A cell fired at earlier already holds CellHit or CellMiss, so it passes both tests above and
  // changes nothing.
  return {TComputerShot::LostTurn, cell};
}
