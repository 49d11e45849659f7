#pragma once

#include <cstdint>
#include <vector>

#include "GameState.h"

// The cells of the grid in play whose code on the board is the one given, column by column.
std::vector<TCell> CellsHolding(const TGameState& state, const TBoard& board, std::int32_t code);
