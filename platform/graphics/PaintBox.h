#pragma once

#include "Canvas.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "LogicalShapes.h"

// A box covering the logical pixels X1..X2 − 1 and Y1..Y2 − 1: its outermost ring of pixels
// stroked with the pen (a wider pen centred on that ring), the rest filled with `fill`.
// An empty box paints nothing.
void PaintBox(TDeviceTarget& target, const TDeviceScale& scale, const TLogicalBox& box,
              const TPen& pen, TColor fill);
