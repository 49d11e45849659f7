#include "HitTest.h"

#include "Trunc.h"

namespace {

bool StrictlyInside(const TBoardFrame& frame, std::int64_t x, std::int64_t y) {
  return frame.Left < x && x < frame.Right && frame.Top < y && y < frame.Bottom;
}

// The column or row, counted from 1, of a distance from the frame's left or top edge.
std::int64_t CellIndex(std::int64_t distance, std::int32_t cellSize) {
  return std::int64_t{Trunc(static_cast<double>(distance) / cellSize)} + 1;
}

std::optional<TCell> HitTest(const TBoardFrame& frame, std::int32_t cellSize,
                             std::int32_t gridSize, std::int32_t x, std::int32_t y) {
  if (cellSize <= 0 || !StrictlyInside(frame, x, y)) return std::nullopt;
  const auto column = CellIndex(x - frame.Left, cellSize);
  const auto row = CellIndex(y - frame.Top, cellSize);
  // Beyond the grid lies its last line and the band up to the frame. A grid larger than the
  // boards can hold is cut to them, so that the cell can always index a board.
  if (column > gridSize || row > gridSize || column > TBoard::Side || row > TBoard::Side)
    return std::nullopt;
  return TCell{static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)};
}

}  // namespace

std::optional<TCell> HitTestLeftBoard(const TBoardGeometry& geometry, std::int32_t gridSize,
                                      std::int32_t x, std::int32_t y) {
  return HitTest(LeftBoardFrame(geometry), geometry.CellSize, gridSize, x, y);
}

std::optional<TCell> HitTestRightBoard(const TBoardGeometry& geometry, std::int32_t gridSize,
                                       std::int32_t x, std::int32_t y) {
  return HitTest(RightBoardFrame(geometry), geometry.CellSize, gridSize, x, y);
}

bool InsideRightBoardFrame(const TBoardGeometry& geometry, std::int32_t x, std::int32_t y) {
  return StrictlyInside(RightBoardFrame(geometry), x, y);
}
