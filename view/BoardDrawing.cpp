#include "BoardDrawing.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "BoardColors.h"
#include "CellBox.h"
#include "CellShown.h"
#include "Marks.h"
#include "Trunc.h"

namespace {

bool FitsSurface(const TBoardFrame& frame) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return frame.Left >= lowest && frame.Top >= lowest && frame.Right <= highest &&
         frame.Bottom <= highest;
}

// A coordinate of a frame that fits the surface's coordinates, as the canvas takes it.
std::int32_t OnSurface(std::int64_t coordinate) { return static_cast<std::int32_t>(coordinate); }

void DrawFrame(TCanvas& canvas, const TBoardFrame& frame) {
  canvas.Rectangle(OnSurface(frame.Left), OnSurface(frame.Top), OnSurface(frame.Right), OnSurface(frame.Bottom));
}

// The lines run the full width and height of the frame; when the board is not a multiple of
// the grid, the last pair lies inside the frame's right and bottom edges.
void DrawGrid(TCanvas& canvas, const TBoardFrame& frame, std::int32_t gridSize, std::int32_t cellSize) {
  const std::int32_t left = OnSurface(frame.Left);
  const std::int32_t top = OnSurface(frame.Top);
  for (std::int32_t i = 1; i <= gridSize; ++i) {
    const std::int32_t offset = i * cellSize;
    canvas.MoveTo(left, top + offset);
    canvas.LineTo(OnSurface(frame.Right), top + offset);
    canvas.MoveTo(left + offset, top);
    canvas.LineTo(left + offset, OnSurface(frame.Bottom));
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

void DrawMark(TCanvas& canvas, TCellShown shown, std::int32_t right, std::int32_t bottom, std::int32_t cellSize) {
  switch (shown) {
    case TCellShown::Ship:
      DrawShipMark(canvas, right, bottom, cellSize);
      break;
    case TCellShown::Hit:
      DrawHitMark(canvas, right, bottom, cellSize);
      break;
    case TCellShown::Miss:
      DrawMissMark(canvas, right, bottom, cellSize);
      break;
    case TCellShown::Water:
      break;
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
  const std::int32_t cellSize = geometry.CellSize;

  // Set on every pass, not left to the canvas's defaults, so the boards look the same whatever
  // drew on the surface before.
  canvas.Pen.Color = clBoardInk;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = clFrameFill;
  DrawFrame(canvas, rightFrame);
  DrawGrid(canvas, rightFrame, gridSize, cellSize);
  DrawFrame(canvas, leftFrame);
  DrawGrid(canvas, leftFrame, gridSize, cellSize);

  for (const TBoardSide side : {TBoardSide::Right, TBoardSide::Left})
    ForEachCell(geometry, side, gridSize, [&](TCell cell, std::int32_t right, std::int32_t bottom) {
      DrawMark(canvas, CellShown(state, side, cell), right, bottom, cellSize);
    });
}
