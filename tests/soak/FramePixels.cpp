/*
 * Draws the given record once on a new canvas and walks the tested surface row by row against it,
 * in device pixels. Frame edges split each row into stretches: those within a board's frame are
 * compared with the fresh drawing, the rest are tested for white or a permitted cross colour. Two
 * tallies gather the differences over all rows, and the text is built from them at the end.
 */
#include "FramePixels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "BoardColors.h"
#include "BoardDrawing.h"
#include "DeviceScale.h"

namespace {

// The device pixels of the logical pixels x1..x2 − 1, y1..y2 − 1.
TPixelBox OnDevice(const TDeviceScale& scale, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {scale.Edge(static_cast<double>(x1)), scale.Edge(static_cast<double>(y1)),
          scale.Edge(static_cast<double>(x2)), scale.Edge(static_cast<double>(y2))};
}

// Where a pass paints a board: the frame's box.
TPixelBox Inside(const TDeviceScale& scale, const TBoardFrame& frame) {
  return OnDevice(scale, frame.Left, frame.Top, frame.Right, frame.Bottom);
}

// The row above the frame and the column left of it, one pixel longer at both ends.
std::array<TPixelBox, 2> CrossEnds(const TDeviceScale& scale, const TBoardFrame& frame) {
  // With a frame of 20..271 both ways, right and bottom exclusive, the row is y = 19 for x 19..271
  // and the column is x = 19 for y 19..271. Both hold the corner, which does no harm as one match
  // is enough.
  return {OnDevice(scale, frame.Left - 1, frame.Top - 1, frame.Right + 1, frame.Top),
          OnDevice(scale, frame.Left - 1, frame.Top - 1, frame.Left, frame.Bottom + 1)};
}

std::string Hex(TColor pixel) {
  std::ostringstream out;
  out << "0x" << std::hex << pixel;
  return out.str();
}

std::string Where(int x, int y, TColor pixel) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(pixel);
}

// The breaches of one kind: how many, and the first, which is where to look.
struct TTally {
  int Count = 0;
  std::string First;
};

}  // namespace

std::string FramePixelBreaches(const TCanvas& surface, const TBoardGeometry& geometry, const TGameState& state) {
  TCanvas fresh(surface.Width(), surface.Height(), surface.DevicePixelRatio());
  // DrawBoards gets a copy, so the caller's geometry stays as it was.
  TBoardGeometry freshGeometry = geometry;
  DrawBoards(fresh, freshGeometry, state);

  const TDeviceScale scale{surface.DevicePixelRatio()};
  const TBoardFrame left = LeftBoardFrame(geometry);
  const TBoardFrame right = RightBoardFrame(geometry);
  // Left to right, as the rows below are walked.
  const std::array<TPixelBox, 2> frames = {Inside(scale, left), Inside(scale, right)};
  const std::array<std::array<TPixelBox, 2>, 2> crossEnds = {CrossEnds(scale, left), CrossEnds(scale, right)};
  const auto mayBeCross = [&](std::int64_t x, std::int64_t y) {
    for (const auto& ends : crossEnds)
      for (const TPixelBox& box : ends)
        if (box.Holds(x, y)) return true;
    return false;
  };

  TTally inside;
  TTally outside;
  const int width = surface.DeviceWidth();
  // Clamped while still 64 bits wide, so the narrowing cannot overflow and no index leaves the
  // row: with a width of 600, an edge at 650 becomes 600 and one at −3 becomes 0.
  const auto column = [width](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, 0, width)); };
  for (int y = 0; y < surface.DeviceHeight(); ++y) {
    const std::uint32_t* shownRow = surface.Bits() + static_cast<std::ptrdiff_t>(y) * width;
    const std::uint32_t* drawnRow = fresh.Bits() + static_cast<std::ptrdiff_t>(y) * width;
    const auto checkOutside = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const TColor pixel = surface.DevicePixel(x, y);
        // The count must stay last in the condition, so that it rises for breaches alone and First
        // keeps the earliest.
        if (pixel != clWhite && !(pixel == clHitCross && mayBeCross(x, y)) && outside.Count++ == 0)
          outside.First = Where(x, y, pixel);
      }
    };
    const auto compareInside = [&](int from, int to) {
      if (std::equal(shownRow + from, shownRow + to, drawnRow + from)) return;
      for (int x = from; x < to; ++x)
        if (shownRow[x] != drawnRow[x] && inside.Count++ == 0)
          inside.First = Where(x, y, surface.DevicePixel(x, y)) + ", a fresh pass paints " + Hex(fresh.DevicePixel(x, y));
    };
    int x = 0;
    for (const TPixelBox& frame : frames) {
      if (y < frame.Top || y >= frame.Bottom) continue;
      // Neither bound falls below x, so no pixel is checked twice. With a width of 600 and frames
      // 20..271 and 291..542, the stretches start at 0, 20, 271, 291 and 542.
      const int from = std::max(x, column(frame.Left));
      const int to = std::max(from, column(frame.Right));
      checkOutside(x, from);
      compareInside(from, to);
      x = to;
    }
    // Takes the whole row when it crosses neither frame, as x is then still 0.
    checkOutside(x, width);
  }

  std::ostringstream out;
  if (inside.Count > 0)
    out << inside.Count << " device pixels inside the frames differ from a fresh pass; the first, " << inside.First
        << "\n";
  if (outside.Count > 0)
    out << outside.Count << " device pixels outside the frames are painted; the first, " << outside.First << "\n";
  // Empty when both tallies are zero, which the soak's Note takes as nothing to report.
  return out.str();
}
