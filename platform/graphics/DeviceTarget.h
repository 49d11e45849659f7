#pragma once

#include <algorithm>
#include <cstdint>

#include "Canvas.h"

// The device pixels of a canvas, painted one clipped rectangle at a time: the one place where
// the canvas writes pixels.
class TDeviceTarget {
public:
  TDeviceTarget(std::uint32_t* pixels, std::int64_t width, std::int64_t height)
      : Pixels(pixels), DeviceWidth(width), DeviceHeight(height) {}

  std::int64_t Width() const { return DeviceWidth; }
  std::int64_t Height() const { return DeviceHeight; }

  // Paints the device pixels x1..x2 − 1, y1..y2 − 1 that lie on the surface.
  void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min(x2, DeviceWidth);
    y2 = std::min(y2, DeviceHeight);
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t pixel = Opaque(color);
    for (auto y = y1; y < y2; ++y) {
      std::uint32_t* row = Pixels + y * DeviceWidth;
      std::fill(row + x1, row + x2, pixel);
    }
  }

  // Paints the device pixels x1..x2 − 1 of row y that lie on the surface: the common case of
  // the curves and slants, painted a row at a time.
  void FillRow(std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) {
    if (y < 0 || y >= DeviceHeight) return;
    x1 = std::max<std::int64_t>(x1, 0);
    x2 = std::min(x2, DeviceWidth);
    if (x1 >= x2) return;
    std::uint32_t* row = Pixels + y * DeviceWidth;
    std::fill(row + x1, row + x2, Opaque(color));
  }

  // A colour as the surface stores it, 0xFFRRGGBB.
  static constexpr std::uint32_t Opaque(TColor color) { return 0xFF000000u | color; }

private:
  std::uint32_t* Pixels;
  std::int64_t DeviceWidth;
  std::int64_t DeviceHeight;
};
