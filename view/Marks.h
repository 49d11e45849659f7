#pragma once

#include <cstdint>

#include "Canvas.h"

// The marks drawn in one cell, each anchored at the cell's right and bottom edges (right,
// bottom), the cell being cellSize pixels a side. They draw with the canvas's brush and pen,
// which the drawing pass sets to the boards' colours, and leave the pen in the board's ink,
// 1 pixel wide.

// A circle filling the cell.
void DrawShipMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize);

// The ship's circle crossed corner to corner by two lines 3 pixels wide, in the hit cross's red.
void DrawHitMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize);

// A small circle in the middle third of the cell.
void DrawMissMark(TCanvas& canvas, std::int32_t right, std::int32_t bottom, std::int32_t cellSize);
