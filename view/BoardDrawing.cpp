#include "BoardDrawing.h"

#include <algorithm>
#include <limits>

#include "BoardColors.h"
#include "CellBox.h"
#include "Marks.h"
#include "Trunc.h"

namespace {

// A board's frame in the surface's own coordinates, once it is known to fit them.
struct TSurfaceFrame {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
};

bool FitsSurface(const TBoardFrame& frame) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return frame.Left >= lowest && frame.Top >= lowest && frame.Right <= highest &&
         frame.Bottom <= highest;
}

TSurfaceFrame OnSurface(const TBoardFrame& frame) {
  return {static_cast<std::int32_t>(frame.Left), static_cast<std::int32_t>(frame.Top),
          static_cast<std::int32_t>(frame.Right), static_cast<std::int32_t>(frame.Bottom)};
}

void DrawFrame(TCanvas& canvas, const TSurfaceFrame& frame) {
  canvas.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
}

// The lines run the full width and height of the frame; when the board is not a multiple of
// the grid, the last pair lies inside the frame's right and bottom edges.
void DrawGrid(TCanvas& canvas, const TSurfaceFrame& frame, std::int32_t gridSize, std::int32_t cellSize) {
  for (std::int32_t i = 1; i <= gridSize; ++i) {
    const std::int32_t offset = i * cellSize;
    canvas.MoveTo(frame.Left, frame.Top + offset);
    canvas.LineTo(frame.Right, frame.Top + offset);
    canvas.MoveTo(frame.Left + offset, frame.Top);
    canvas.LineTo(frame.Left + offset, frame.Bottom);
  }
}

// Column by column, row by row within each column, with the right and bottom edges of each
// cell, which the marks are anchored at. The cells lie inside the frame, so once the frame
// fits the surface's coordinates they do too.
template <typename DrawCell>
void ForEachCell(const TBoardGeometry& geometry, TBoardSide side, std::int32_t gridSize, DrawCell drawCell) {
  // A grid larger than the boards hold has no marks beyond them.
  const std::int32_t cells = std::min(gridSize, TBoard::Side);
  for (std::int32_t column = 1; column <= cells; ++column)
    for (std::int32_t row = 1; row <= cells; ++row) {
      const TCell cell{column, row};
      const TCellBox box = CellBox(geometry, side, cell);
      drawCell(cell, static_cast<std::int32_t>(box.Right), static_cast<std::int32_t>(box.Bottom));
    }
}

}  // namespace

void DrawBoards(TCanvas& canvas, TBoardGeometry& geometry, const TGameState& state) {
  const std::int32_t gridSize = state.GridSize;
  geometry.CellSize = gridSize > 0 ? Trunc(static_cast<double>(geometry.BoardSize) / gridSize) : 0;
  const TBoardFrame rightFrame = RightBoardFrame(geometry);
  const TBoardFrame leftFrame = LeftBoardFrame(geometry);
  if (gridSize <= 0 || geometry.BoardSize < 0 || !FitsSurface(rightFrame) || !FitsSurface(leftFrame))
    return;
  const TSurfaceFrame right = OnSurface(rightFrame);
  const TSurfaceFrame left = OnSurface(leftFrame);
  const std::int32_t cellSize = geometry.CellSize;

  // Set on every pass, not left to the canvas's defaults, so the boards look the same whatever
  // drew on the surface before.
  canvas.Pen.Color = clBoardInk;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = clFrameFill;
  DrawFrame(canvas, right);
  DrawGrid(canvas, right, gridSize, cellSize);
  DrawFrame(canvas, left);
  DrawGrid(canvas, left, gridSize, cellSize);

  ForEachCell(geometry, TBoardSide::Right, gridSize, [&](TCell cell, std::int32_t r, std::int32_t b) {
    const std::int32_t code = state.ComputerBoard[cell];
    if (code == CellHit)
      DrawHitMark(canvas, r, b, cellSize);
    else if (code == CellMiss)
      DrawMissMark(canvas, r, b, cellSize);
  });
  ForEachCell(geometry, TBoardSide::Left, gridSize, [&](TCell cell, std::int32_t r, std::int32_t b) {
    const std::int32_t code = state.PlayerBoard[cell];
    if (code == CellMiss)
      DrawMissMark(canvas, r, b, cellSize);
    else if (code == CellShip)
      DrawShipMark(canvas, r, b, cellSize);
    else if (code == CellHit)
      DrawHitMark(canvas, r, b, cellSize);
  });
}
