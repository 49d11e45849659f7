/*
 * Derives the boards' size and frames from the margins and client width, computing frames afresh
 * from the geometry on each call.
 */
#include "BoardGeometry.h"

#include "Trunc.h"

std::int32_t BoardSizeFor(std::int32_t clientWidth, std::int32_t marginX) {
  // Width 801 with margin 20 gives 741 / 2 = 370.5, truncated to 370.
  return Trunc((static_cast<double>(clientWidth) - 3.0 * marginX) / 2.0);
}

TBoardFrame LeftBoardFrame(const TBoardGeometry& geometry) {
  const std::int64_t left = geometry.MarginX;
  const std::int64_t top = geometry.MarginY;
  return {left, top, left + geometry.BoardSize, top + geometry.BoardSize};
}

TBoardFrame RightBoardFrame(const TBoardGeometry& geometry) {
  // MarginX is widened before doubling, since a 32-bit product could overflow.
  const std::int64_t left = 2 * std::int64_t{geometry.MarginX} + geometry.BoardSize;
  const std::int64_t top = geometry.MarginY;
  return {left, top, left + geometry.BoardSize, top + geometry.BoardSize};
}

TBoardFrame BoardFrame(const TBoardGeometry& geometry, TBoardSide side) {
  return side == TBoardSide::Left ? LeftBoardFrame(geometry) : RightBoardFrame(geometry);
}
