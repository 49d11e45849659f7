#pragma once

#include "Board.h"
#include "BoardGeometry.h"

// The pixels of one cell: from the grid lines on its left and top up to, not including, the
// next ones, so CellSize a side. The cells of a board tile it from the frame's top-left corner.
using TCellBox = TPixelBox;

// Where the cell [column, row] lies on the board of that side at the geometry's CellSize. Any
// column and row give a box, those past the grid in play where such a cell would lie.
TCellBox CellBox(const TBoardGeometry& geometry, TBoardSide side, TCell cell);
