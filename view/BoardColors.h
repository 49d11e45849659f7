#pragma once

#include "Canvas.h"

// The boards' own colours, the same on every front end and under every desktop scheme: the
// boards never follow the theme.
// Inside each frame, wiping out whatever an earlier pass left there.
constexpr TColor clFrameFill = clWhite;
// The frames, the grid lines and the circles of ships and misses.
constexpr TColor clBoardInk = clBlack;
// The two lines that cross a hit ship's circle.
constexpr TColor clHitCross = clRed;
