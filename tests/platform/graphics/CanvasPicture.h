#pragma once

#include <string>

#include "Canvas.h"

// Pixels as text, one line per row, each line ending in '\n' and the whole starting with '\n'
// to line up with a raw string literal: '#' black, 'r' red, '.' white, '?' anything else.

// The logical pixels x1..x2 − 1, y1..y2 − 1 of a canvas.
std::string Picture(const TCanvas& canvas, int x1, int y1, int x2, int y2);

// The device pixels x1..x2 − 1, y1..y2 − 1 of a canvas.
std::string DevicePicture(const TCanvas& canvas, int x1, int y1, int x2, int y2);
