#pragma once

#include <cstdint>

#include "Board.h"
#include "BoardGeometry.h"
#include "GameState.h"

// What a cell of a board shows the player, once for all who show it: the drawing pass draws
// it, the words say it and the announcements tell its changes. The computer's board shows no
// ship that has not been hit: there its fleet is water until hit.
enum class TCellShown { Water, Ship, Hit, Miss };

// A cell holding the code, on the board of that side.
TCellShown CellShown(TBoardSide side, std::int32_t code);

// The cell of that side's board in the game: the player's on the left, the computer's on the right.
TCellShown CellShown(const TGameState& game, TBoardSide side, TCell cell);
