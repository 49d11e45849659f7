#pragma once

#include <memory>

#include "Canvas.h"

// A surface of the same logical size at another device pixel ratio, showing what the surface
// shows, each logical pixel in the colour of its top-left device pixel, and with its pen and
// brush. What is drawn on it from then on is sharp at the new ratio.
std::unique_ptr<TCanvas> RescaledSurface(const TCanvas& surface, double devicePixelRatio);
