#include "PaintLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "PenReach.h"
#include "ShapeCache.h"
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

// A column of the surface near x; any x off the surface, or not a number, gives its nearest
// edge.
std::int64_t ColumnNear(double x, std::int64_t width) {
  if (!(x >= 0)) return 0;
  if (x >= static_cast<double>(width - 1)) return width - 1;
  return static_cast<std::int64_t>(x);
}

// Row by row: a pixel known to be on the row's run, then from where the last row's run ended
// to the ends of this one. The middle of the last row's run is most often on this one too;
// failing that, the segment's point at the row's height is, if any point is. Calls
// paint(row, start, end) for each row's run start..end − 1 on the surface.
template <typename TPaint>
void StrokeRuns(const TStroke& stroke, std::int64_t width, std::int64_t height, TPaint paint) {
  const auto firstRow = std::max<std::int64_t>(0, stroke.FirstRow());
  const auto endRow = std::min(height, stroke.EndRow());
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
    paint(row, start, end);
  }
}

// What decides the runs of a stroke that lies well inside the surface, whatever the pixel ratio.
//
// Moving a stroke by whole device pixels moves its runs with it, exactly: every test of a
// pixel subtracts A or B from the pixel's centre, and when the fractions of A and B, the whole
// pixels from A to B and the radius are the same, each such difference is the same number, so
// rounds the same. Only the point where a row's search may start is not moved exactly, and a
// row's run is the same wherever on it the search starts. A stroke far enough inside the
// surface never meets its edges, where the search stops.
struct TStrokeKey {
  double FractionAX = 0, FractionAY = 0, FractionBX = 0, FractionBY = 0;
  std::int64_t SpanX = 0, SpanY = 0;  // from A's pixel to B's
  double Radius = 0;
  std::int64_t FirstRow = 0, EndRow = 0;  // relative to A's row, as the stroke rounds them

  bool operator==(const TStrokeKey&) const = default;
  std::uint64_t Hash() const {
    return KeyHash({KeyWord(FractionAX), KeyWord(FractionAY), KeyWord(FractionBX), KeyWord(FractionBY), KeyWord(SpanX),
                    KeyWord(SpanY), KeyWord(Radius), KeyWord(FirstRow), KeyWord(EndRow)});
  }
};

struct TStrokeRun {
  std::int64_t Row = 0;
  std::int64_t Start = 0;
  std::int64_t End = 0;
};

// The runs of such a stroke, each row's relative to the device pixel holding A.
struct TStrokeRuns {
  TStrokeKey Key;
  bool Used = false;
  std::vector<TStrokeRun> Runs;
};

thread_local TShapeCache<TStrokeRuns> StrokeCache;

// How far inside the surface a stroke's pixels must lie, from the pen's reach, for the search
// never to meet its edges: its seeds lie within a pixel of the segment.
constexpr double InsideMargin = 2;

// A pass draws its hits' crosses in every cell alike: their runs are worked out once.
void PaintWideLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
                   TLogicalPoint to, const TPen& pen) {
  const TPenReach reach = PenReach(pen.Width);
  // An odd pen is centred on the pixel centres, an even one on the pixels' lower right corners.
  const double offset = 0.5 + 0.5 * (reach.After - reach.Before);
  const double ax = scale.ToDevice(static_cast<double>(from.X) + offset);
  const double ay = scale.ToDevice(static_cast<double>(from.Y) + offset);
  const double bx = scale.ToDevice(static_cast<double>(to.X) + offset);
  const double by = scale.ToDevice(static_cast<double>(to.Y) + offset);
  const double radius = scale.ToDevice(pen.Width / 2.0);
  const TStroke stroke(ax, ay, bx, by, radius);
  const auto width = target.Width();
  const auto height = target.Height();
  if (width <= 0) return;
  const auto paint = [&](std::int64_t row, std::int64_t start, std::int64_t end) {
    target.FillRow(row, start, end, pen.Color);
  };

  const double reachOut = radius + InsideMargin;
  const bool inside = std::min(ax, bx) - reachOut >= 0 && std::max(ax, bx) + reachOut <= static_cast<double>(width) &&
                      std::min(ay, by) - reachOut >= 0 && std::max(ay, by) + reachOut <= static_cast<double>(height);
  if (!inside) {
    StrokeRuns(stroke, width, height, paint);
    return;
  }
  const double cellAX = std::floor(ax);
  const double cellAY = std::floor(ay);
  const double cellBX = std::floor(bx);
  const double cellBY = std::floor(by);
  const auto column = static_cast<std::int64_t>(cellAX);
  const auto row = static_cast<std::int64_t>(cellAY);
  const TStrokeKey key{ax - cellAX,
                       ay - cellAY,
                       bx - cellBX,
                       by - cellBY,
                       static_cast<std::int64_t>(cellBX) - column,
                       static_cast<std::int64_t>(cellBY) - row,
                       radius,
                       stroke.FirstRow() - row,
                       stroke.EndRow() - row};
  if (const TStrokeRuns* kept = StrokeCache.Find(key)) {
    for (const TStrokeRun& run : kept->Runs)
      target.FillRowOnSurface(row + run.Row, column + run.Start, column + run.End, pen.Color);
    return;
  }
  TStrokeRuns& runs = StrokeCache.Replace(key);
  runs.Runs.clear();
  StrokeRuns(stroke, width, height, [&](std::int64_t y, std::int64_t start, std::int64_t end) {
    runs.Runs.push_back({y - row, start - column, end - column});
    paint(y, start, end);
  });
}

}  // namespace

void PaintLine(TDeviceTarget& target, const TDeviceScale& scale, TLogicalPoint from,
               TLogicalPoint to, const TPen& pen) {
  if (pen.Width <= 1)
    PaintThinLine(target, scale, from, to, pen.Color);
  else
    PaintWideLine(target, scale, from, to, pen);
}
