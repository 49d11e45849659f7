#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
    const std::uint32_t word = Opaque(color);
    const std::int64_t count = x2 - x1;
    std::uint32_t* row = Pixels + y1 * DeviceWidth + x1;
    if (count <= NarrowColumn) {
      // A vertical line: a few words a row, down many rows.
      for (auto y = y1; y < y2; ++y, row += DeviceWidth)
        for (std::int64_t x = 0; x < count; ++x) row[x] = word;
      return;
    }
    for (auto y = y1; y < y2; ++y, row += DeviceWidth) FillWords(row, count, word);
  }

  // Paints the device pixels x1..x2 − 1 of row y that lie on the surface: the common case of
  // the curves and slants, painted a row at a time.
  void FillRow(std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) {
    if (y < 0 || y >= DeviceHeight) return;
    x1 = std::max<std::int64_t>(x1, 0);
    x2 = std::min(x2, DeviceWidth);
    if (x1 >= x2) return;
    FillWords(Pixels + y * DeviceWidth + x1, x2 - x1, Opaque(color));
  }

  // FillRow for a run known to lie on the surface, which most of a pass's runs do.
  // @pre 0 <= y < Height(), 0 <= x1 <= x2 <= Width()
  void FillRowOnSurface(std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) {
    FillWords(Pixels + y * DeviceWidth + x1, x2 - x1, Opaque(color));
  }

  // A colour as the surface stores it, 0xFFRRGGBB.
  static constexpr std::uint32_t Opaque(TColor color) { return 0xFF000000u | color; }

private:
  static constexpr std::int64_t NarrowColumn = 4;

  // White, the colour of most of what a pass paints, has four equal bytes: long runs of such a
  // word go to the C library's memset, which uses the widest stores the processor has.
  static void FillWords(std::uint32_t* words, std::int64_t count, std::uint32_t word) {
    const auto byte = static_cast<unsigned char>(word);
    if (count >= 16 && word == byte * 0x01010101u)
      std::memset(words, byte, static_cast<std::size_t>(count) * sizeof word);
    else
      std::fill(words, words + count, word);
  }

  std::uint32_t* Pixels;
  std::int64_t DeviceWidth;
  std::int64_t DeviceHeight;
};
