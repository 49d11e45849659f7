/*
 * Tells which device pixels a round-ended stroke covers, row by row, from products worked out
 * once.
 */
#include "Stroke.h"

#include <algorithm>
#include <cmath>

TStroke::TStroke(double ax, double ay, double bx, double by, double radius)
    : AX(ax), AY(ay), BX(bx), BY(by), VX(bx - ax), VY(by - ay), LengthSquared(VX * VX + VY * VY),
      Radius(radius), RadiusSquared(radius * radius), ReachSquared(RadiusSquared * LengthSquared) {}

TStroke::TRow::TRow(const TStroke& stroke, double y)
    : Stroke(stroke), AlongY((y - stroke.AY) * stroke.VY), AcrossY((y - stroke.AY) * stroke.VX),
      SquaredToA((y - stroke.AY) * (y - stroke.AY)), SquaredToB((y - stroke.BY) * (y - stroke.BY)) {}

std::int64_t TStroke::FirstRow() const {
  // Row r has its centre at r + 0.5: a horizontal segment at y 10 with radius 1.5 spans rows 8 to
  // 11.
  return static_cast<std::int64_t>(std::ceil(std::min(AY, BY) - Radius - 0.5));
}

std::int64_t TStroke::EndRow() const {
  return static_cast<std::int64_t>(std::floor(std::max(AY, BY) + Radius - 0.5)) + 1;
}

double TStroke::PointOnRow(std::int64_t row) const {
  const double y = static_cast<double>(row) + 0.5;
  // A horizontal segment would divide by zero; the clamp holds rows beyond an end at that end.
  const double t = VY == 0 ? 0.0 : std::clamp((y - AY) / VY, 0.0, 1.0);
  return AX + t * VX;
}
