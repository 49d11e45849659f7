/*
 * Checks the rectangle that CellBox gives for a cell: first against worked values, then at the
 * largest 32-bit geometry, and last against the hit test, pixel by pixel. Edges turns a box into
 * an array, so that one comparison covers its four sides, and DesignGeometry supplies the layout
 * for each grid.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "CellBox.h"
#include "DesignSurface.h"
#include "HitTest.h"

namespace {

std::array<std::int64_t, 4> Edges(const TCellBox& box) {
  return {box.Left, box.Top, box.Right, box.Bottom};
}

TEST(CellBox, ReachesFromTheCellsGridLinesToTheNextOnes) {
  // A box starts as many whole cells from the board's edge as there are cells before it. At 6
  // cells a side the size is 251 / 6 = 41, so cell 6 runs from 20 + 5 × 41 = 225 to 266.
  const struct {
    std::int32_t GridSize;
    TBoardSide Side;
    TCell Cell;
    std::array<std::int64_t, 4> Box;
  } cases[] = {
      {4, TBoardSide::Left, {1, 1}, {20, 20, 82, 82}},
      {4, TBoardSide::Left, {2, 1}, {82, 20, 144, 82}},
      {4, TBoardSide::Left, {1, 3}, {20, 144, 82, 206}},
      {4, TBoardSide::Left, {4, 4}, {206, 206, 268, 268}},  // the band 268..270 is no cell's
      {4, TBoardSide::Right, {1, 1}, {291, 20, 353, 82}},
      {4, TBoardSide::Right, {4, 2}, {477, 82, 539, 144}},
      {6, TBoardSide::Left, {6, 6}, {225, 225, 266, 266}},
      {8, TBoardSide::Right, {8, 8}, {508, 237, 539, 268}},
      {8, TBoardSide::Left, {10, 1}, {299, 20, 330, 51}},  // past the grid, where it would lie
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.GridSize << (c.Side == TBoardSide::Left ? " left [" : " right [")
                                    << c.Cell.Column << ", " << c.Cell.Row << "]");
    EXPECT_EQ(Edges(CellBox(DesignGeometry(c.GridSize), c.Side, c.Cell)), c.Box);
  }
}

TEST(CellBox, HoldsTheGeometryOfTheLargestBoardsWithoutOverflow) {
  // Held in 64 bits, as the products below reach 13 × highest = 27'917'287'411.
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  const TBoardGeometry geometry{.BoardSize = std::numeric_limits<std::int32_t>::max(),
                                .CellSize = std::numeric_limits<std::int32_t>::max(),
                                .MarginX = std::numeric_limits<std::int32_t>::max(),
                                .MarginY = std::numeric_limits<std::int32_t>::max()};
  // The right board starts at 3 × highest; cell 10 nine cells further.
  EXPECT_EQ(Edges(CellBox(geometry, TBoardSide::Right, {TBoard::Side, TBoard::Side})),
            (std::array{12 * highest, 10 * highest, 13 * highest, 11 * highest}));
}

// Every pixel of a cell's box falls on that cell, but those of the frame lines, which are off
// the board: a press lands on the cell whose mark is drawn there.
TEST(CellBox, IsWhereTheHitTestFindsTheCell) {
  for (const std::int32_t gridSize : {4, 6, 8})
    for (const TBoardSide side : {TBoardSide::Left, TBoardSide::Right}) {
      const TBoardGeometry geometry = DesignGeometry(gridSize);
      const TBoardFrame frame = BoardFrame(geometry, side);
      for (std::int32_t column = 1; column <= gridSize; ++column)
        for (std::int32_t row = 1; row <= gridSize; ++row) {
          const TCellBox box = CellBox(geometry, side, {column, row});
          // Right and Bottom are left out: at 4 cells a side, x = 82 is the second column's first
          // pixel and not the first column's last.
          for (auto y = static_cast<std::int32_t>(box.Top); y < box.Bottom; ++y)
            for (auto x = static_cast<std::int32_t>(box.Left); x < box.Right; ++x) {
              const auto hit = side == TBoardSide::Left ? HitTestLeftBoard(geometry, gridSize, x, y)
                                                        : HitTestRightBoard(geometry, gridSize, x, y);
              // Only boxes of the first column or row hold such pixels, since they begin on the
              // frame's own line.
              if (x == frame.Left || y == frame.Top) {
                ASSERT_FALSE(hit) << x << ", " << y;
                continue;
              }
              // This has to precede the reads of hit below: ASSERT_TRUE leaves the test when there
              // is no cell, so an empty optional is not dereferenced.
              ASSERT_TRUE(hit) << x << ", " << y;
              ASSERT_EQ(hit->Column, column) << x << ", " << y;
              ASSERT_EQ(hit->Row, row) << x << ", " << y;
            }
        }
    }
}

}  // namespace
