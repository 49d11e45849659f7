#pragma once

#include "GameState.h"
#include "RandomDraw.h"

enum class TPlacement {
  Placed,   // a ship was added to PlayerBoard
  Refused,  // the cell already holds a ship, lies off the grid, or it is not the placement phase
};

enum class TPlayerShot {
  Refused,  // the cell already shows a hit or a miss, lies off the grid, or it is not the battle
  Miss,
  Hit,
  Win,      // the hit on the computer's last ship
};

enum class TComputerShot {
  Refused,   // not the battle phase: nothing was drawn
  Miss,
  Hit,
  Loss,      // the hit on the player's last ship
  LostTurn,  // every draw fell on a cell already fired at
};

struct TComputerShotResult {
  TComputerShot Outcome = TComputerShot::Refused;
  TCell Target;  // the cell the shot went to (the last one drawn); unset when refused
};

// Lays GridSize ships on the empty cells of ComputerBoard, each drawn column first, then row;
// a draw on an occupied cell is drawn again, with no limit. Does nothing outside placement.
void PlaceComputerFleet(TGameState& state, const TRandomDraw& draw);

// The player's click on [column, row] of the left board during placement.
TPlacement PlacePlayerShip(TGameState& state, TCell cell);

// True once the player has placed all GridSize ships.
bool PlacementComplete(const TGameState& state);

// The player's shot at [column, row] of the right board during battle.
TPlayerShot FirePlayerShot(TGameState& state, TCell cell);

// The computer's reply: at most GridSize * GridSize + 1 draws until a cell it has not fired at;
// if all of them fall on fired cells it loses the turn. Never looks at where it hit before.
TComputerShotResult FireComputerShot(TGameState& state, const TRandomDraw& draw);
