#pragma once

#include <string>

#include "BoardGeometry.h"
#include "Canvas.h"
#include "GameState.h"

// Compares the surface with one drawing pass of the same record onto a fresh surface of the
// same size and pixel ratio. Inside the frames every pixel must be the same, whatever earlier
// games left there. Outside them every pixel must be the surface's own white, but for the ends
// of a hit's cross in the first column or row, which may leave the cross's colour one pixel
// above or left of a frame; those stay from game to game, as no pass repaints them. Returns a
// description of every breach.
std::string FramePixelBreaches(const TCanvas& surface, const TBoardGeometry& geometry, const TGameState& state);
