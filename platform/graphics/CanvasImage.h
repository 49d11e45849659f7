#pragma once

#include <QImage>

#include "Canvas.h"

// The image behind a canvas, for the platform's own controls that show it. The image carries
// the canvas's device pixel ratio, so drawing it at a logical position shows it unscaled.
const QImage& CanvasImage(const TCanvas& canvas);
