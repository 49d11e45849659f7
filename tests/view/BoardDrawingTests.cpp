#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoardColors.h"
#include "DesignSurface.h"
#include "HitTest.h"

namespace {

void Mark(TBoard& board, std::int32_t gridSize, const std::function<std::int32_t(TCell)>& code) {
  for (std::int32_t column = 1; column <= gridSize; ++column)
    for (std::int32_t row = 1; row <= gridSize; ++row) board[{column, row}] = code({column, row});
}

std::set<std::int32_t> InkAlongRow(const TCanvas& canvas, std::int32_t y) {
  std::set<std::int32_t> xs;
  for (std::int32_t x = 0; x < canvas.Width(); ++x)
    if (canvas.Pixel(x, y) == clBoardInk) xs.insert(x);
  return xs;
}

std::set<std::int32_t> InkAlongColumn(const TCanvas& canvas, std::int32_t x) {
  std::set<std::int32_t> ys;
  for (std::int32_t y = 0; y < canvas.Height(); ++y)
    if (canvas.Pixel(x, y) == clBoardInk) ys.insert(y);
  return ys;
}

// Pixels that differ between two surfaces of the same size, as "(x, y)" lines.
std::vector<std::string> Differences(const TCanvas& a, const TCanvas& b,
                                     const std::function<bool(std::int32_t, std::int32_t)>& where) {
  std::vector<std::string> differences;
  for (std::int32_t y = 0; y < a.Height(); ++y)
    for (std::int32_t x = 0; x < a.Width(); ++x)
      if (where(x, y) && a.Pixel(x, y) != b.Pixel(x, y))
        differences.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return differences;
}

class EmptyBoards : public testing::TestWithParam<std::int32_t> {};

TEST_P(EmptyBoards, AreTwoWhiteSquaresWithTheirGridLinesAndNothingElse) {
  const std::int32_t gridSize = GetParam();
  TDesignSurface surface;
  surface.Draw(gridSize);
  const std::int32_t cellSize = 251 / gridSize;
  EXPECT_EQ(surface.Geometry.CellSize, cellSize);

  std::set<std::int32_t> lines{20, 270, 291, 541};  // the frames' edges
  for (std::int32_t i = 1; i <= gridSize; ++i) {
    lines.insert(20 + i * cellSize);
    lines.insert(291 + i * cellSize);
  }
  const std::int32_t insideFirstCells = 20 + cellSize / 2;
  EXPECT_EQ(InkAlongRow(surface.Canvas, insideFirstCells), lines);

  std::set<std::int32_t> rows{20, 270};
  for (std::int32_t i = 1; i <= gridSize; ++i) rows.insert(20 + i * cellSize);
  EXPECT_EQ(InkAlongColumn(surface.Canvas, insideFirstCells), rows);
  EXPECT_EQ(InkAlongColumn(surface.Canvas, 291 + cellSize / 2), rows);
}

INSTANTIATE_TEST_SUITE_P(DrawBoards, EmptyBoards, testing::Values(4, 6, 8));

struct TMarkCase {
  const char* Name;
  std::int32_t GridSize;
  bool RightBoard;
  std::int32_t Code;
  std::int32_t X1, Y1, X2, Y2;  // the circle's box
};

void PrintTo(const TMarkCase& mark, std::ostream* out) { *out << mark.Name; }

class MarkOfCellOneOne : public testing::TestWithParam<TMarkCase> {};

// The circle touches its box's outermost pixels in the middle of each side, with a white
// inside: a box one pixel off either way fails.
TEST_P(MarkOfCellOneOne, IsTheCircleOfTheWorkedValues) {
  const TMarkCase& mark = GetParam();
  TDesignSurface surface;
  (mark.RightBoard ? surface.State.ComputerBoard : surface.State.PlayerBoard)[{1, 1}] = mark.Code;
  surface.Draw(mark.GridSize);
  const TCanvas& canvas = surface.Canvas;
  const std::int32_t middleX = (mark.X1 + mark.X2) / 2;
  const std::int32_t middleY = (mark.Y1 + mark.Y2) / 2;
  EXPECT_EQ(canvas.Pixel(mark.X1, middleY), clBoardInk);
  EXPECT_EQ(canvas.Pixel(mark.X1 + 1, middleY), clFrameFill);
  EXPECT_EQ(canvas.Pixel(mark.X2 - 1, middleY), clBoardInk);
  EXPECT_EQ(canvas.Pixel(mark.X2 - 2, middleY), clFrameFill);
  EXPECT_EQ(canvas.Pixel(middleX, mark.Y1), clBoardInk);
  EXPECT_EQ(canvas.Pixel(middleX, mark.Y1 + 1), clFrameFill);
  EXPECT_EQ(canvas.Pixel(middleX, mark.Y2 - 1), clBoardInk);
  EXPECT_EQ(canvas.Pixel(middleX, mark.Y2 - 2), clFrameFill);
  if (mark.Code == CellMiss) {
    EXPECT_EQ(canvas.Pixel(mark.X1 - 1, middleY), clFrameFill);
    EXPECT_EQ(canvas.Pixel(mark.X2, middleY), clFrameFill);
  }
}

INSTANTIATE_TEST_SUITE_P(DrawBoards, MarkOfCellOneOne, testing::Values(
  TMarkCase{"LeftShipAt4", 4, false, CellShip, 20, 20, 82, 82},
  TMarkCase{"LeftHitAt4", 4, false, CellHit, 20, 20, 82, 82},
  TMarkCase{"LeftMissAt4", 4, false, CellMiss, 40, 40, 61, 61},
  TMarkCase{"RightHitAt4", 4, true, CellHit, 291, 20, 353, 82},
  TMarkCase{"RightMissAt4", 4, true, CellMiss, 311, 40, 332, 61},
  TMarkCase{"LeftShipAt8", 8, false, CellShip, 20, 20, 51, 51},
  TMarkCase{"LeftMissAt8", 8, false, CellMiss, 30, 30, 40, 40}),
  [](const testing::TestParamInfo<TMarkCase>& info) { return std::string(info.param.Name); });

TEST(DrawBoards, AHitIsCrossedCornerToCornerInRedOverTheGrid) {
  TDesignSurface surface;
  surface.State.PlayerBoard[{2, 2}] = CellHit;
  surface.Draw(4);
  // Cell [2, 2] spans 82..144 both ways; the cross is drawn after the grid, so it covers the
  // grid's crossings at the cell's corners.
  for (std::int32_t k = 0; k <= 62; ++k) {
    EXPECT_EQ(surface.Canvas.Pixel(144 - k, 144 - k), clHitCross) << k;
    EXPECT_EQ(surface.Canvas.Pixel(144 - k, 82 + k), clHitCross) << k;
  }
}

TEST(DrawBoards, KeepsTheComputersShipsHiddenUntilTheyAreHit) {
  TDesignSurface fleet;
  Mark(fleet.State.ComputerBoard, 4, [](TCell) { return CellShip; });
  fleet.Draw(4);
  TDesignSurface empty;
  empty.Draw(4);
  EXPECT_EQ(Differences(fleet.Canvas, empty.Canvas, [](auto, auto) { return true; }), std::vector<std::string>{});
}

// Every cell of both boards marked, hits in the first row and column among them.
void MarkEverything(TGameState& state, std::int32_t gridSize) {
  Mark(state.PlayerBoard, gridSize, [](TCell cell) {
    const std::int32_t codes[] = {CellHit, CellShip, CellMiss};
    return codes[(cell.Column + cell.Row) % 3];
  });
  Mark(state.ComputerBoard, gridSize, [](TCell cell) { return (cell.Column + cell.Row) % 2 ? CellMiss : CellHit; });
}

void DrawEverything(TDesignSurface& surface, std::int32_t gridSize) {
  MarkEverything(surface.State, gridSize);
  surface.Draw(gridSize);
}

TEST(DrawBoards, LeavesThePenBlackAndThinSoTheNextPassDrawsAsOnAFreshSurface) {
  for (const std::int32_t gridSize : {8, 4}) {
    SCOPED_TRACE(gridSize);
    TDesignSurface surface;
    DrawEverything(surface, 8);
    EXPECT_EQ(surface.Canvas.Pen.Color, clBoardInk);
    EXPECT_EQ(surface.Canvas.Pen.Width, 1);
    // The next game: empty boards, perhaps a smaller grid. No line or mark of the last one
    // survives inside the frames.
    surface.State = TGameState{};
    surface.Draw(gridSize);
    TDesignSurface fresh;
    fresh.Draw(gridSize);
    EXPECT_EQ(Differences(surface.Canvas, fresh.Canvas, [](auto x, auto y) { return !OutsideTheFrames(x, y); }),
              std::vector<std::string>{});
  }
}

TEST(DrawBoards, SetsTheBoardsColoursWhateverPenAndBrushTheCanvasHeld) {
  TDesignSurface surface;
  surface.Canvas.Pen = {clRed, 5};
  surface.Canvas.Brush.Color = clBlack;
  DrawEverything(surface, 6);
  TDesignSurface fresh;
  DrawEverything(fresh, 6);
  EXPECT_EQ(Differences(surface.Canvas, fresh.Canvas, [](auto, auto) { return true; }), std::vector<std::string>{});
}

// Outside the frames only the round ends of a hit's cross in the first column or row appear:
// red, and one pixel from a frame line at most.
TEST(DrawBoards, PaintsNothingOutsideTheFramesButTheEndsOfCrossesOnTheFrameLines) {
  for (const std::int32_t gridSize : {4, 6, 8}) {
    SCOPED_TRACE(gridSize);
    TDesignSurface surface;
    DrawEverything(surface, gridSize);
    int crossEnds = 0;
    for (std::int32_t y = 0; y < TDesignSurface::Height; ++y)
      for (std::int32_t x = 0; x < TDesignSurface::Width; ++x) {
        // Outside the frames the surface keeps its own white.
        if (!OutsideTheFrames(x, y) || surface.Canvas.Pixel(x, y) == clWhite) continue;
        ++crossEnds;
        EXPECT_EQ(surface.Canvas.Pixel(x, y), clHitCross) << x << ", " << y;
        const bool besideAFrame = (y == 19 && ((x >= 19 && x <= 271) || (x >= 290 && x <= 542))) ||
                                  (y >= 19 && y <= 271 && (x == 19 || x == 290));
        EXPECT_TRUE(besideAFrame) << x << ", " << y;
      }
    EXPECT_GT(crossEnds, 0);

    // Without hits in the first row or column, nothing at all.
    TDesignSurface inner;
    MarkEverything(inner.State, gridSize);
    for (TBoard* board : {&inner.State.PlayerBoard, &inner.State.ComputerBoard})
      for (std::int32_t i = 1; i <= gridSize; ++i) {
        (*board)[{1, i}] = CellMiss;
        (*board)[{i, 1}] = CellMiss;
      }
    inner.Draw(gridSize);
    TDesignSurface blank;
    EXPECT_EQ(Differences(inner.Canvas, blank.Canvas, OutsideTheFrames), std::vector<std::string>{});
  }
}

TEST(DrawBoards, DrawsNothingWithoutAGridAndSetsCellSizeToZero) {
  for (const std::int32_t gridSize : {0, -4}) {
    SCOPED_TRACE(gridSize);
    TDesignSurface surface;
    surface.Geometry.CellSize = 62;
    int repaints = 0;
    surface.Canvas.OnChange = [&] { ++repaints; };
    surface.Draw(gridSize);
    EXPECT_EQ(surface.Geometry.CellSize, 0);
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(HitTestLeftBoard(surface.Geometry, gridSize, 100, 100));
  }
}

TEST(DrawBoards, DrawsNothingForANegativeBoardSize) {
  TDesignSurface surface;
  surface.Geometry.BoardSize = BoardSizeFor(50, 20);
  int repaints = 0;
  surface.Canvas.OnChange = [&] { ++repaints; };
  surface.Draw(4);
  EXPECT_EQ(repaints, 0);
}

// A board narrower than its grid has cells of no size: its marks and grid collapse onto the
// frame's corner, and no position hits it.
TEST(DrawBoards, ABoardNarrowerThanItsGridHasNoCellsToHit) {
  TDesignSurface surface;
  surface.Geometry.BoardSize = 3;
  Mark(surface.State.PlayerBoard, 4, [](TCell) { return CellHit; });
  surface.Draw(4);
  EXPECT_EQ(surface.Geometry.CellSize, 0);
  for (std::int32_t y = 15; y < 30; ++y)
    for (std::int32_t x = 15; x < 40; ++x) {
      EXPECT_FALSE(HitTestLeftBoard(surface.Geometry, 4, x, y));
      EXPECT_FALSE(HitTestRightBoard(surface.Geometry, 4, x, y));
    }
}

// On a screen at ratio 2, a frame line is one logical pixel wide and lies where it lies at
// ratio 1: the empty boards, all straight lines, are the ratio-1 picture in 2 × 2 blocks.
TEST(DrawBoards, OnAScaledScreenTheFramesAndGridLieWhereTheyLieAtRatioOne) {
  for (const std::int32_t gridSize : {4, 6, 8}) {
    SCOPED_TRACE(gridSize);
    TDesignSurface plain;
    plain.Draw(gridSize);
    TDesignSurface scaled(2.0);
    scaled.Draw(gridSize);
    const TCanvas& canvas = scaled.Canvas;
    ASSERT_EQ(canvas.DeviceWidth(), 2 * TDesignSurface::Width);
    ASSERT_EQ(canvas.DeviceHeight(), 2 * TDesignSurface::Height);
    for (int y = 0; y < canvas.DeviceHeight(); ++y)
      for (int x = 0; x < canvas.DeviceWidth(); ++x)
        ASSERT_EQ(canvas.DevicePixel(x, y), plain.Canvas.Pixel(x / 2, y / 2)) << x << ", " << y;
  }
}

TEST(DrawBoards, OnAScaledScreenTheMarksLieWhereTheyLieAtRatioOne) {
  TDesignSurface plain;
  DrawEverything(plain, 4);
  TDesignSurface scaled(2.0);
  DrawEverything(scaled, 4);
  // The circles' outlines keep their places at the middle of each side of their boxes.
  for (const std::int32_t x : {20, 81, 40, 60, 291, 352, 311, 331})
    EXPECT_EQ(scaled.Canvas.Pixel(x, 50), plain.Canvas.Pixel(x, 50)) << x;
}

}  // namespace
