#pragma once

#include "Canvas.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "LogicalShapes.h"

// The ellipse inscribed in a box covering the logical pixels X1..X2 − 1 and Y1..Y2 − 1, so
// that it touches the box's outermost pixels in the middle of each side: outlined with the pen
// (a wider pen centred on that outline), filled inside with `fill`. An empty box paints nothing.
void PaintEllipse(TDeviceTarget& target, const TDeviceScale& scale, const TLogicalBox& box,
                  const TPen& pen, TColor fill);
