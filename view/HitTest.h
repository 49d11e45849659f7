#pragma once

#include <cstdint>
#include <optional>

#include "Board.h"
#include "BoardGeometry.h"

// Which cell of a board a surface position (x, y) falls on, for the grid of gridSize cells a
// side: always a cell in 1..gridSize both ways, or nothing when the position is off the board.
// A position is on a board only strictly inside its frame, so the left and top frame lines
// are off it; and the last grid line with the band beyond it, up to the frame, is off it too.
// With a CellSize or gridSize of 0 every position is off the board.
std::optional<TCell> HitTestLeftBoard(const TBoardGeometry& geometry, std::int32_t gridSize,
                                      std::int32_t x, std::int32_t y);
std::optional<TCell> HitTestRightBoard(const TBoardGeometry& geometry, std::int32_t gridSize,
                                       std::int32_t x, std::int32_t y);

// True when (x, y) lies strictly inside the right board's frame, whatever the grid.
bool InsideRightBoardFrame(const TBoardGeometry& geometry, std::int32_t x, std::int32_t y);
