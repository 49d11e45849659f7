/*
 * Checks how the window's width becomes the side of a board, and where the frames of the two
 * boards then lie.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "BoardGeometry.h"

namespace {

TEST(BoardSizeFor, SharesTheWidthBetweenTwoBoardsAndThreeMarginsDroppingTheFraction) {
  // Three margins come off the width before it is halved, in more than 32 bits: a width of 0 with
  // the highest margin gives −6'442'450'941 / 2, far below the lowest 32-bit value, which is then
  // the size expected.
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t ClientWidth, MarginX, BoardSize;
  } cases[] = {
      {563, 20, 251},   // the design size: (563 − 60) / 2 = 251.5
      {564, 20, 252},
      {565, 20, 252},
      {61, 20, 0},      // half a pixel of board
      {50, 20, -5},     // narrower than the margins: no room for a board
      {51, 20, -4},     // −4.5 truncates toward zero
      {highest, 20, 1'073'741'793},
      {0, highest, lowest},  // beyond 32 bits, it saturates
  };
  for (const auto& c : cases)
    EXPECT_EQ(BoardSizeFor(c.ClientWidth, c.MarginX), c.BoardSize) << c.ClientWidth << ", " << c.MarginX;
}

TEST(BoardFrames, LieSideBySideOneMarginApartAtTheDesignSize) {
  const TBoardGeometry geometry{.BoardSize = 251, .CellSize = 62, .MarginX = 20, .MarginY = 20};
  const TBoardFrame left = LeftBoardFrame(geometry);
  const TBoardFrame right = RightBoardFrame(geometry);
  // An edge is the start plus BoardSize: 20 + 251 = 271. The right board starts one margin on, at
  // 291, and ends at 542.
  EXPECT_EQ((std::array{left.Left, left.Top, left.Right, left.Bottom}), (std::array<std::int64_t, 4>{20, 20, 271, 271}));
  EXPECT_EQ((std::array{right.Left, right.Top, right.Right, right.Bottom}), (std::array<std::int64_t, 4>{291, 20, 542, 271}));
}

}  // namespace
