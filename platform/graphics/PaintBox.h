#pragma once

#include "Canvas.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "PixelBox.h"

// A box of logical pixels: its outermost ring of pixels stroked with the pen (a wider pen
// centred on that ring), the rest filled with `fill`. An empty box paints nothing.
void PaintBox(TDeviceTarget& target, const TDeviceScale& scale, const TPixelBox& box,
              const TPen& pen, TColor fill);
