#pragma once

#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"

// One full drawing pass of both boards from the game state, with no caching: it first sets
// geometry.CellSize from BoardSize and GridSize, then paints the right board's frame and grid,
// the left board's frame and grid, the marks of the right board and those of the left, with
// the pen and brush set to the boards' colours (BoardColors.h). The frames' fill wipes out
// whatever an earlier pass left inside them, and nothing is drawn outside them but the ends of
// a hit's thick cross in the first column or row, which can reach one pixel past the frame line.
//
// Each cell is drawn as it shows (CellShown.h): the right board shows hits and misses only, so
// the computer's ships stay hidden; the left board shows ships, hits and misses.
//
// Drawing nothing is the sound result when there is nothing to draw: with a GridSize of 0 or
// less CellSize becomes 0, and a negative BoardSize, or frames beyond the surface's 32-bit
// coordinates, leave no board to draw.
void DrawBoards(TCanvas& canvas, TBoardGeometry& geometry, const TGameState& state);
