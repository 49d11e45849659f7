#pragma once

#include <cstdint>

#include "Board.h"
#include "CellCodes.h"

// The grid sizes of the three difficulty levels; each is also the number of ships per side.
constexpr std::int32_t GridSizeEasy = 4;
constexpr std::int32_t GridSizeNormal = 6;
constexpr std::int32_t GridSizeHard = 8;

// Everything about the game in progress. The values below are those before the first game;
// a new game overwrites the fields in place and keeps GridSize.
struct TGameState {
  std::int32_t GridSize = 0;
  std::int32_t PlayerShipsPlaced = 0;
  std::int32_t ComputerHits = 0;
  std::int32_t PlayerHits = 0;
  TBoard ComputerBoard;  // the computer's fleet and the player's shots at it
  TBoard PlayerBoard;    // the player's fleet and the computer's shots at it
  TBoard ComputerShots;  // CellFired where the computer has fired
  bool PlacingShips = false;

  // True when the position is a cell of the grid in play (1..GridSize both ways).
  bool InGrid(TCell cell) const {
    return cell.Column >= 1 && cell.Column <= GridSize && cell.Row >= 1 && cell.Row <= GridSize &&
           TBoard::Holds(cell);
  }

  // Field by field, so that a field added later is compared too.
  friend bool operator==(const TGameState&, const TGameState&) = default;
};

// Every cell of all three boards becomes CellEmpty; counters, GridSize and the phase stay.
void ClearBoards(TGameState& state);

// Enters the placement phase of a new game: PlacingShips true, all three counters 0.
// The boards and GridSize are left as they are.
void BeginPlacement(TGameState& state);
