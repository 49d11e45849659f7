#pragma once

#include <string>

#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"

// Reads the surface back cell by cell, without the drawing pass, and checks that it shows what
// the record holds in the boards' colours (BoardColors.h): the frame and grid lines in the ink
// with the band beyond the last line in the frame's fill, each cell's mark (on the right board
// the computer's ships hidden), and CellSize the one the board size gives. Returns a
// description of every breach.
//
// A cell is read along its middle row, from the centre to its right edge R: the hit cross at
// the centre is a hit; ink in the middle third [R − CS/2 + 1, R − CS/4) is the right side of a
// miss's small circle; ink in [R − CS/4, R − 1] that of the circle which a ship, hit or not,
// fills its cell with. Each logical pixel is read by its top-left device pixel, which shows a
// thin line wherever it lies only at a whole-number pixel ratio, such as the offscreen 1.
std::string CellMarkBreaches(const TCanvas& surface, const TBoardGeometry& geometry, const TGameState& state);
