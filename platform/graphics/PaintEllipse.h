#pragma once

#include "Canvas.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "PixelBox.h"

// The ellipse inscribed in a box of logical pixels, so that it touches the box's outermost
// pixels in the middle of each side: outlined with the pen (a wider pen centred on that
// outline), filled inside with `fill`. An empty box paints nothing.
void PaintEllipse(TDeviceTarget& target, const TDeviceScale& scale, const TPixelBox& box,
                  const TPen& pen, TColor fill);
