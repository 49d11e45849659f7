#pragma once

#include <cstdint>

#include "PixelBox.h"

// Where the two boards lie on the drawing surface, in its pixels (origin top-left, y down).
// The window fixes the margins and BoardSize once, at activation; every drawing pass sets
// CellSize from BoardSize and the grid in play.
struct TBoardGeometry {
  std::int32_t BoardSize = 0;  // the side of each board's frame
  std::int32_t CellSize = 0;   // the side of one cell
  std::int32_t MarginX = 0;    // left of the left board, and between the boards
  std::int32_t MarginY = 0;    // above both boards
};

// The side of each board when two boards and three margins share the client width.
std::int32_t BoardSizeFor(std::int32_t clientWidth, std::int32_t marginX);

// A board's frame, the box its rectangle is drawn with.
using TBoardFrame = TPixelBox;

// The player's fleet.
TBoardFrame LeftBoardFrame(const TBoardGeometry& geometry);

// The computer's fleet, MarginX to the right of the left board.
TBoardFrame RightBoardFrame(const TBoardGeometry& geometry);

enum class TBoardSide { Left, Right };

// The frame of the board on that side.
TBoardFrame BoardFrame(const TBoardGeometry& geometry, TBoardSide side);
