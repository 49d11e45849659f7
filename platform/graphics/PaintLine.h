#pragma once

#include "Canvas.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "LogicalShapes.h"

// A line from one logical pixel to another, drawn with the pen.
//
// A 1-pixel pen draws the pixels Bresenham's algorithm picks, every one but the end point's;
// so a line of zero length draws nothing. At a higher device pixel ratio the line keeps that
// course and is one logical pixel thick, but steps at device resolution.
//
// A wider pen draws the whole segment, end point included, as every device pixel whose centre
// lies within half the pen's width of it: a band of that width with round ends, so a 3-pixel
// line reaches one pixel past both its end points.
void PaintLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
               TLogicalPoint to, const TPen& pen);
