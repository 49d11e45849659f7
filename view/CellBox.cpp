/*
 * Places a cell by stepping whole cells from its board's frame corner.
 */
#include "CellBox.h"

TCellBox CellBox(const TBoardGeometry& geometry, TBoardSide side, TCell cell) {
  const TBoardFrame frame = BoardFrame(geometry, side);
  const std::int64_t cellSize = geometry.CellSize;
  // Columns count from 1: column 3 at CellSize 30 starts 60 pixels in.
  const std::int64_t left = frame.Left + (std::int64_t{cell.Column} - 1) * cellSize;
  const std::int64_t top = frame.Top + (std::int64_t{cell.Row} - 1) * cellSize;
  return {left, top, left + cellSize, top + cellSize};
}
