/*
 * Paints each mark by measuring back from the cell's right and bottom edges.
 */
#include "Marks.h"

#include "BoardColors.h"
#include "Trunc.h"

void DrawShipMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize) {
  canvas.Ellipse(right - cellSize, bottom - cellSize, right, bottom);
}

void DrawHitMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize) {
  DrawShipMark(canvas, right, bottom, cellSize);
  // The circle is already drawn, so only the cross gets this colour and width.
  canvas.Pen.Color = clHitCross;
  canvas.Pen.Width = 3;
  canvas.MoveTo(right, bottom);
  canvas.LineTo(right - cellSize, bottom - cellSize);
  canvas.MoveTo(right, bottom - cellSize);
  canvas.LineTo(right - cellSize, bottom);
  // The pen's settings outlast this call, so without the reset later marks would be drawn thick
  // and in the cross's colour.
  canvas.Pen.Color = clBoardInk;
  canvas.Pen.Width = 1;
}

void DrawMissMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize) {
  // Each corner is truncated on its own, after real division.
  const double twoThirds = 2.0 * cellSize / 3.0;
  const double oneThird = cellSize / 3.0;
  // With right 100 and cellSize 20, 86.67 and 93.33 become 86 and 93.
  canvas.Ellipse(Trunc(right - twoThirds), Trunc(bottom - twoThirds), Trunc(right - oneThird),
                 Trunc(bottom - oneThird));
}
