#include "PaintLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "PenReach.h"
#include "Stroke.h"

namespace {

// Steps along the line's major axis (the one it advances on by a pixel per pixel drawn) one
// device pixel at a time. Across, each step covers one logical pixel's worth of device pixels
// around the point where the line through the pixel centres passes; at ratio 1 that rounds as
// Bresenham's algorithm does, halves towards larger coordinates. Runs of steps that cover the
// same pixels across are painted as one rectangle.
void PaintThinLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
                   TLogicalPoint to, TColor color) {
  const std::int64_t dx = to.X - from.X;
  const std::int64_t dy = to.Y - from.Y;
  if (dx == 0 && dy == 0) return;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const auto startAcross = static_cast<double>(alongX ? from.Y : from.X);
  const std::int64_t length = alongX ? dx : dy;
  const auto rise = static_cast<double>(alongX ? dy : dx);
  const std::int64_t first = alongX ? from.X : from.Y;
  const std::int64_t last = first + length + (length > 0 ? -1 : 1);
  const std::int64_t low = std::min(first, last);
  const std::int64_t high = std::max(first, last);

  const auto paint = [&](std::int64_t stepFrom, std::int64_t stepTo, std::int64_t acrossFrom,
                         std::int64_t acrossTo) {
    if (alongX)
      target.Fill(stepFrom, acrossFrom, stepTo, acrossTo, color);
    else
      target.Fill(acrossFrom, stepFrom, acrossTo, stepTo, color);
  };
  const auto begin = std::max<std::int64_t>(scale.Edge(static_cast<double>(low)), 0);
  const auto end = std::min(scale.Edge(static_cast<double>(high + 1)),
                            alongX ? target.Width() : target.Height());
  if (rise == 0) {  // along an axis, every step covers the same pixels across
    paint(begin, end, scale.Edge(startAcross), scale.Edge(startAcross + 1));
    return;
  }
  std::int64_t runStart = begin;
  std::int64_t runFrom = 0;
  std::int64_t runTo = 0;
  for (auto step = begin; step < end; ++step) {
    const double along = std::clamp((static_cast<double>(step) + 0.5) / scale.Ratio,
                                    static_cast<double>(low) + 0.5, static_cast<double>(high) + 0.5);
    const double across =
        startAcross + 0.5 + (along - static_cast<double>(first) - 0.5) * rise / static_cast<double>(length);
    const auto acrossFrom = scale.Edge(across - 0.5);
    const auto acrossTo = scale.Edge(across + 0.5);
    if (step > begin && (acrossFrom != runFrom || acrossTo != runTo)) {
      paint(runStart, step, runFrom, runTo);
      runStart = step;
    }
    runFrom = acrossFrom;
    runTo = acrossTo;
  }
  if (begin < end) paint(runStart, end, runFrom, runTo);
}

// A column of the image near x; any x off the image, or not a number, gives its nearest edge.
std::int64_t ColumnNear(double x, std::int64_t width) {
  if (!(x >= 0)) return 0;
  if (x >= static_cast<double>(width - 1)) return width - 1;
  return static_cast<std::int64_t>(x);
}

// Row by row: a pixel known to be on the row's run, then from where the last row's run ended
// to the ends of this one. The middle of the last row's run is most often on this one too;
// failing that, the segment's point at the row's height is, if any point is.
void PaintWideLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
                   TLogicalPoint to, const TPen& pen) {
  const TPenReach reach = PenReach(pen.Width);
  // An odd pen is centred on the pixel centres, an even one on the pixels' lower right corners.
  const double offset = 0.5 + 0.5 * (reach.After - reach.Before);
  const TStroke stroke(scale.ToDevice(static_cast<double>(from.X) + offset),
                       scale.ToDevice(static_cast<double>(from.Y) + offset),
                       scale.ToDevice(static_cast<double>(to.X) + offset),
                       scale.ToDevice(static_cast<double>(to.Y) + offset),
                       scale.ToDevice(pen.Width / 2.0));
  const auto width = target.Width();
  if (width <= 0) return;
  const auto firstRow = std::max<std::int64_t>(0, stroke.FirstRow());
  const auto endRow = std::min(target.Height(), stroke.EndRow());
  std::int64_t start = 0;
  std::int64_t end = 0;  // the last row's run; none yet
  for (auto row = firstRow; row < endRow; ++row) {
    const TStroke::TRow pixels = stroke.Row(row);
    auto known = start + (end - start) / 2;
    if (start >= end || !pixels.Covers(known)) {
      const double x = stroke.PointOnRow(row);
      known = ColumnNear(x, width);
      if (!pixels.Covers(known)) {
        // The run may hold only the pixel on the other side of that point.
        known += x < static_cast<double>(known) + 0.5 ? -1 : 1;
        if (known < 0 || known >= width || !pixels.Covers(known)) {
          start = end = 0;
          continue;
        }
      }
      start = known;
      end = known + 1;
    }
    start = std::min(start, known);
    if (pixels.Covers(start)) {
      while (start > 0 && pixels.Covers(start - 1)) --start;
    } else {
      while (!pixels.Covers(++start)) continue;  // stops at `known` at the latest
    }
    end = std::max(end, known + 1);
    if (pixels.Covers(end - 1)) {
      while (end < width && pixels.Covers(end)) ++end;
    } else {
      while (!pixels.Covers(--end - 1)) continue;  // stops at `known` at the latest
    }
    target.FillRow(row, start, end, pen.Color);
  }
}

}  // namespace

void PaintLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
               TLogicalPoint to, const TPen& pen) {
  if (pen.Width <= 1)
    PaintThinLine(target, scale, from, to, pen.Color);
  else
    PaintWideLine(target, scale, from, to, pen);
}
