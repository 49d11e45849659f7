#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "Canvas.h"

// Wide lines and ellipses against their definitions, decided exactly in integers, over many
// shapes drawn one after another: the same shape moved by whole and by half device pixels,
// boxes of one size with outlines of other thicknesses, shapes the surface's edges cut. The
// canvas keeps what it works out for the shapes it has just drawn, so a shape taken for
// another it is not shows here as wrong pixels.
namespace {

// At these ratios every device coordinate a line's test uses is a whole number of eighths of a
// pixel, so the test can be decided exactly. Below 1, pens of different widths reach the same
// rows.
constexpr double Ratios[] = {1.0, 1.25, 1.5, 2.0, 0.5};

// The canvas's own mapping of a logical edge to a device edge.
std::int64_t Edge(double logical, double ratio) {
  return static_cast<std::int64_t>(std::floor(logical * ratio + 0.5));
}

std::int64_t Eighths(double v) {
  return std::llround(8 * v);
}

// The device pixels where the canvas differs from `expected`: how many, and the first.
std::string Mismatches(const TCanvas& canvas, const std::function<TColor(std::int64_t, std::int64_t)>& expected) {
  int count = 0;
  std::string first;
  for (std::int32_t y = 0; y < canvas.DeviceHeight(); ++y)
    for (std::int32_t x = 0; x < canvas.DeviceWidth(); ++x)
      if (canvas.DevicePixel(x, y) != expected(x, y) && count++ == 0)
        first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

struct TPoint {
  std::int32_t X, Y;
};

// Every device pixel whose centre lies within half the pen's width of the segment, the pen
// centred on the pixel centres, or for an even pen on their lower right corners.
TEST(WideLine, CoversExactlyThePixelsWithinHalfThePensWidthOfTheSegment) {
  const TPoint directions[] = {{9, 9}, {9, -9}, {-9, 9}, {7, 2}, {-3, 11}, {0, 9}, {12, 0}, {0, 0}, {1, 1}, {5, -1}};
  const TPoint starts[] = {{10, 10}, {11, 10}, {12, 13}, {20, 14}, {2, 3}, {35, 25}};  // the last two meet the edges
  for (const double ratio : Ratios)
    for (const TPoint direction : directions)
      for (const TPoint from : starts)
        for (const std::int32_t penWidth : {2, 3, 4, 5}) {
          const TPoint to{from.X + direction.X, from.Y + direction.Y};
          TCanvas canvas(40, 30, ratio);
          canvas.Pen.Width = penWidth;
          canvas.MoveTo(from.X, from.Y);
          canvas.LineTo(to.X, to.Y);

          const double offset = penWidth % 2 == 0 ? 1.0 : 0.5;
          const std::int64_t ax = Eighths(ratio * (from.X + offset)), ay = Eighths(ratio * (from.Y + offset));
          const std::int64_t bx = Eighths(ratio * (to.X + offset)), by = Eighths(ratio * (to.Y + offset));
          const std::int64_t radius = Eighths(ratio * penWidth / 2.0);
          const std::int64_t vx = bx - ax, vy = by - ay;
          const auto covers = [&](std::int64_t x, std::int64_t y) {
            const std::int64_t px = 8 * x + 4 - ax, py = 8 * y + 4 - ay;
            const std::int64_t along = px * vx + py * vy;
            if (along <= 0) return px * px + py * py <= radius * radius;
            const std::int64_t qx = 8 * x + 4 - bx, qy = 8 * y + 4 - by;
            if (along >= vx * vx + vy * vy) return qx * qx + qy * qy <= radius * radius;
            const std::int64_t across = px * vy - py * vx;
            return across * across <= radius * radius * (vx * vx + vy * vy);
          };
          EXPECT_EQ(Mismatches(canvas, [&](std::int64_t x, std::int64_t y) { return covers(x, y) ? clBlack : clWhite; }),
                    "")
              << "pen " << penWidth << " at " << ratio << " from (" << from.X << ", " << from.Y << ") to (" << to.X
              << ", " << to.Y << ")";
        }
}

// The digital ellipse of the box's device pixels: those whose centres lie inside or on the
// ellipse inscribed in it. Its outline is every one of them within the pen's width, in device
// pixels, of a pixel that is not; the brush fills the rest.
void CheckEllipse(double ratio, TPoint corner, TPoint size, std::int32_t penWidth) {
  // The box made smaller by the pen's reach, so that it covers the same device pixels whatever
  // the pen.
  const std::int32_t before = (penWidth - 1) / 2, after = penWidth / 2;
  TCanvas canvas(40, 40, ratio);
  canvas.Pen.Width = penWidth;
  canvas.Brush.Color = clRed;
  canvas.Ellipse(corner.X + before, corner.Y + before, corner.X + size.X - after, corner.Y + size.Y - after);

  const std::int64_t left = Edge(corner.X, ratio), top = Edge(corner.Y, ratio);
  const std::int64_t w = Edge(corner.X + size.X, ratio) - left;
  const std::int64_t h = Edge(corner.Y + size.Y, ratio) - top;
  const std::int64_t thickness = std::min(std::max<std::int64_t>(1, Edge(penWidth, ratio)), (std::min(w, h) + 1) / 2);
  const auto inside = [&](std::int64_t i, std::int64_t j) {
    if (i < 0 || j < 0 || i >= w || j >= h) return false;
    const std::int64_t dx = 2 * i + 1 - w, dy = 2 * j + 1 - h;
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
  };
  const auto colour = [&](std::int64_t x, std::int64_t y) {
    const std::int64_t i = x - left, j = y - top;
    if (!inside(i, j)) return clWhite;
    for (std::int64_t dj = -thickness; dj <= thickness; ++dj)
      for (std::int64_t di = -thickness; di <= thickness; ++di)
        if (di * di + dj * dj <= thickness * thickness && !inside(i + di, j + dj)) return clBlack;
    return clRed;
  };
  EXPECT_EQ(Mismatches(canvas, colour), "") << "pen " << penWidth << " at " << ratio << ", " << size.X << " x "
                                            << size.Y << " at (" << corner.X << ", " << corner.Y << ")";
}

// Each box in each place with each pen, in two orders: one box after another with the same
// corner and pens, then one place after another with the same box and pen.
TEST(Ellipse, IsTheDigitalEllipseOfItsBoxOutlinedAsThickAsThePen) {
  const TPoint sizes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5}, {6, 9}, {8, 8}, {8, 11}, {9, 8}, {10, 10}, {12, 5}, {21, 21}, {31, 31}};
  const TPoint corners[] = {{2, 2}, {3, 2}, {4, 5}, {-3, -4}, {30, 30}, {20, 35}};  // the last three meet the edges
  const std::int32_t penWidths[] = {1, 2, 3};
  for (const double ratio : Ratios) {
    const auto check = [&](TPoint corner, TPoint size, std::int32_t penWidth) {
      if (size.X >= penWidth && size.Y >= penWidth) CheckEllipse(ratio, corner, size, penWidth);
    };
    for (const TPoint corner : corners)
      for (const TPoint size : sizes)
        for (const std::int32_t penWidth : penWidths) check(corner, size, penWidth);
    for (const TPoint size : sizes)
      for (const std::int32_t penWidth : penWidths)
        for (const TPoint corner : corners) check(corner, size, penWidth);
  }
}

}  // namespace
