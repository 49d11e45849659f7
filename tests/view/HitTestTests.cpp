/*
 * Checks how a position in the window becomes a cell: first at single edges, then in sweeps over
 * both boards, and last with input that must give no cell. The local HitTest chooses the function
 * for a side, so that tables and loops can cover both boards, and Describe turns results into text
 * for comparison. Most tests use the design layout, whose frames span 20 to 271 and 291 to 542,
 * with cells of 62, 41 or 31 pixels for grids of 4, 6 and 8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "DesignSurface.h"
#include "HitTest.h"

namespace {

constexpr auto Lowest = std::numeric_limits<std::int32_t>::min();
constexpr auto Highest = std::numeric_limits<std::int32_t>::max();

std::optional<TCell> HitTest(TBoardSide side, const TBoardGeometry& geometry, std::int32_t gridSize,
                             std::int32_t x, std::int32_t y) {
  return side == TBoardSide::Left ? HitTestLeftBoard(geometry, gridSize, x, y)
                             : HitTestRightBoard(geometry, gridSize, x, y);
}

// Two results are equal exactly when their texts are, and a mismatch prints as cells or "off".
std::string Describe(const std::optional<TCell>& cell) {
  return cell ? "[" + std::to_string(cell->Column) + ", " + std::to_string(cell->Row) + "]" : "off";
}

TEST(HitTest, MapsTheDocumentedEdges) {
  const std::optional<TCell> off;
  // The column is one more than the whole cells to the left of the position: at 8 cells a side, x
  // = 51 gives (51 − 20) / 31 = 1, so column 2. The cells can end before the frame does: four of
  // 62 pixels end at 20 + 248 = 268, which leaves 268..270 inside the frame but on no cell.
  const struct {
    std::int32_t GridSize;
    TBoardSide Side;
    std::int32_t X, Y;
    std::optional<TCell> Cell;
  } cases[] = {
      {4, TBoardSide::Left, 21, 21, TCell{1, 1}},
      {4, TBoardSide::Left, 81, 21, TCell{1, 1}},
      {4, TBoardSide::Left, 82, 21, TCell{2, 1}},  // the line at 82 belongs to the cell on its right
      {4, TBoardSide::Left, 267, 267, TCell{4, 4}},
      {4, TBoardSide::Left, 268, 100, off},        // the last grid line, and the band beyond it
      {4, TBoardSide::Left, 269, 100, off},
      {4, TBoardSide::Left, 270, 100, off},
      {4, TBoardSide::Left, 271, 100, off},        // the frame's right edge fails the range test
      {4, TBoardSide::Left, 20, 100, off},         // on the left frame line
      {4, TBoardSide::Left, 100, 20, off},         // on the top frame line
      {4, TBoardSide::Left, 100, 21, TCell{2, 1}},
      {4, TBoardSide::Left, 100, 268, off},
      {4, TBoardSide::Right, 100, 20, off},
      {4, TBoardSide::Right, 292, 21, TCell{1, 1}},
      {4, TBoardSide::Right, 291, 50, off},
      {4, TBoardSide::Right, 352, 50, TCell{1, 1}},
      {4, TBoardSide::Right, 353, 50, TCell{2, 1}},
      {4, TBoardSide::Right, 538, 267, TCell{4, 4}},
      {4, TBoardSide::Right, 539, 100, off},
      {4, TBoardSide::Right, 541, 100, off},
      {4, TBoardSide::Right, 542, 100, off},
      {6, TBoardSide::Left, 265, 265, TCell{6, 6}},
      {6, TBoardSide::Left, 266, 100, off},        // the 5-pixel band: 266..270
      {6, TBoardSide::Left, 100, 270, off},
      {6, TBoardSide::Right, 536, 265, TCell{6, 6}},
      {6, TBoardSide::Right, 537, 100, off},
      {8, TBoardSide::Left, 50, 50, TCell{1, 1}},
      {8, TBoardSide::Left, 51, 51, TCell{2, 2}},
      {8, TBoardSide::Left, 267, 267, TCell{8, 8}},
      {8, TBoardSide::Left, 268, 100, off},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.GridSize << (c.Side == TBoardSide::Left ? " left (" : " right (")
                                    << c.X << ", " << c.Y << ")");
    EXPECT_EQ(Describe(HitTest(c.Side, DesignGeometry(c.GridSize), c.GridSize, c.X, c.Y)), Describe(c.Cell));
  }
}

TEST(HitTest, TheGapBetweenTheBoardsIsOffBoth) {
  // The range takes in 271, the left frame's right edge, and 291, the right frame's first line, as
  // both are off the boards. Heights 21 and 150 fall on a row of cells at each of these grids, so
  // there x alone must put the position off.
  for (const std::int32_t gridSize : {4, 6, 8})
    for (std::int32_t x = 271; x <= 291; ++x)
      for (const std::int32_t y : {21, 150, 269}) {
        EXPECT_FALSE(HitTestLeftBoard(DesignGeometry(gridSize), gridSize, x, y)) << x << ", " << y;
        EXPECT_FALSE(HitTestRightBoard(DesignGeometry(gridSize), gridSize, x, y)) << x << ", " << y;
      }
}

// Along a row through the first cells, across the whole surface and beyond it: how many
// positions fall on each column. The first column is one pixel narrower, because the frame
// line is off the board; between the boards, and in the band, nothing is hit.
TEST(HitTest, ColumnsAndRowsAreCellSizeWideButTheFirstIsOnePixelNarrower) {
  for (const std::int32_t gridSize : {4, 6, 8}) {
    const TBoardGeometry geometry = DesignGeometry(gridSize);
    const std::int32_t cellSize = geometry.CellSize;
    for (const TBoardSide side : {TBoardSide::Left, TBoardSide::Right}) {
      SCOPED_TRACE(testing::Message() << "N " << gridSize << (side == TBoardSide::Left ? " left" : " right"));
      // Positions counted for each column and row; a key appears only once something has hit it.
      std::map<std::int32_t, int> columnWidths, rowHeights;
      // One p serves as x in the first probe and as y in the second.
      for (std::int32_t p = -100; p < 700; ++p) {
        // Height 30 lies in the first row even at 8 cells a side, where that row covers 21..50.
        if (const auto cell = HitTest(side, geometry, gridSize, p, 30)) {
          EXPECT_EQ(cell->Row, 1);
          ++columnWidths[cell->Column];
        }
        // Both 30 and 301 are ten pixels into the first column of their board.
        if (const auto cell = HitTest(side, geometry, gridSize, side == TBoardSide::Left ? 30 : 301, p)) {
          EXPECT_EQ(cell->Column, 1);
          ++rowHeights[cell->Row];
        }
      }
      // At 4 cells a side the first column is hit at 21..81, 61 positions, and the second at
      // 82..143, 62 positions. Whole maps are compared, so a hit on a column past the grid fails
      // as an extra key.
      std::map<std::int32_t, int> expected{{1, cellSize - 1}};
      for (std::int32_t i = 2; i <= gridSize; ++i) expected[i] = cellSize;
      EXPECT_EQ(columnWidths, expected);
      EXPECT_EQ(rowHeights, expected);
    }
  }
}

TEST(HitTest, NeverYieldsACellOutsideTheGridInPlay) {
  // The range runs from sizes that are no grid at all to ones above TBoard::Side. At 12 the cells
  // are 20 pixels wide, so the eleventh and twelfth would still fit the frame and must be refused
  // by number.
  for (std::int32_t gridSize = -1; gridSize <= 12; ++gridSize) {
    const TBoardGeometry geometry{
        .BoardSize = 251, .CellSize = gridSize > 0 ? 251 / gridSize : 0, .MarginX = 20, .MarginY = 20};
    // Steps of 7 still meet each row of cells, as the smallest cell here is 20 pixels high.
    for (std::int32_t y = -30; y < 320; y += 7)
      for (std::int32_t x = -30; x < 600; ++x)
        for (const TBoardSide side : {TBoardSide::Left, TBoardSide::Right})
          if (const auto cell = HitTest(side, geometry, gridSize, x, y)) {
            ASSERT_GE(cell->Column, 1);
            ASSERT_GE(cell->Row, 1);
            ASSERT_LE(cell->Column, std::min(gridSize, TBoard::Side)) << x << ", " << y;
            ASSERT_LE(cell->Row, std::min(gridSize, TBoard::Side)) << x << ", " << y;
          }
  }
}

TEST(HitTest, BadInputIsOffTheBoardWithoutDividingByZero) {
  // Geometry is given as BoardSize, CellSize, MarginX, MarginY. In the case of 12 cells, x = 225
  // is ten cells in, which would be column 11 of the left board. In the last case the left board
  // starts at −2^30, so x = 0 is far past TBoard::Side; the right one starts at −1, where the
  // column would be 2 and only the row, 11, is too high.
  const struct {
    const char* Name;
    TBoardGeometry Geometry;
    std::int32_t GridSize, X, Y;
  } cases[] = {
      {"a CellSize of 0: a board narrower than its grid", {3, 0, 20, 20}, 4, 21, 21},
      {"a CellSize of 0 on a full-sized board", {251, 0, 20, 20}, 4, 100, 100},
      {"a GridSize of 0", {251, 62, 20, 20}, 0, 100, 100},
      {"a negative GridSize", {251, 62, 20, 20}, -4, 100, 100},
      {"a negative BoardSize", {-10, -2, 20, 20}, 4, 15, 15},
      {"the lowest position", {251, 62, 20, 20}, 4, Lowest, Lowest},
      {"the highest position", {251, 62, 20, 20}, 4, Highest, Highest},
      {"a grid larger than the boards hold", {251, 20, 20, 20}, 12, 20 + 10 * 20 + 5, 30},
      {"a board of 2^31 cells a side", {Highest, 1, Lowest / 2, 0}, Highest, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Describe(HitTestLeftBoard(c.Geometry, c.GridSize, c.X, c.Y)), "off");
    EXPECT_EQ(Describe(HitTestRightBoard(c.Geometry, c.GridSize, c.X, c.Y)), "off");
  }
}

TEST(InsideRightBoardFrame, IsTheStrictRectangleTestWhateverTheGrid) {
  // With a CellSize of 0 the answer has to come from the frame alone: 291 and 542 are outside, and
  // what lies between them is inside, the band included.
  const TBoardGeometry geometry{.BoardSize = 251, .CellSize = 0, .MarginX = 20, .MarginY = 20};  // no grid drawn yet
  const struct {
    std::int32_t X, Y;
    bool Inside;
  } cases[] = {
      {291, 100, false}, {292, 100, true}, {541, 100, true}, {542, 100, false},
      {400, 20, false},  {400, 21, true},  {400, 270, true}, {400, 271, false},
      {100, 100, false},  // the left board
      {539, 269, true},   // in the band, off any grid
  };
  for (const auto& c : cases) EXPECT_EQ(InsideRightBoardFrame(geometry, c.X, c.Y), c.Inside) << c.X << ", " << c.Y;
}

}  // namespace
