#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>

#include "Canvas.h"

// The device pixels of a canvas's image, painted one clipped rectangle at a time: the one place
// where the canvas writes pixels. It takes the image's pixels once, for a whole shape, rather
// than asking the image for every row.
class TDeviceTarget {
public:
  explicit TDeviceTarget(QImage& image)
      : Pixels(image.bits()), Stride(image.bytesPerLine()), ImageWidth(image.width()),
        ImageHeight(image.height()) {}

  std::int64_t Width() const { return ImageWidth; }
  std::int64_t Height() const { return ImageHeight; }

  // Paints the device pixels x1..x2 − 1, y1..y2 − 1 that lie on the image.
  void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min(x2, ImageWidth);
    y2 = std::min(y2, ImageHeight);
    if (x1 >= x2 || y1 >= y2) return;
    const QRgb pixel = 0xFF000000u | color;
    for (auto y = y1; y < y2; ++y) {
      auto* row = reinterpret_cast<QRgb*>(Pixels + y * Stride);
      std::fill(row + x1, row + x2, pixel);
    }
  }

  // Paints the device pixels x1..x2 − 1 of row y that lie on the image: the common case of
  // the curves and slants, painted a row at a time.
  void FillRow(std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) {
    if (y < 0 || y >= ImageHeight) return;
    x1 = std::max<std::int64_t>(x1, 0);
    x2 = std::min(x2, ImageWidth);
    auto* row = reinterpret_cast<QRgb*>(Pixels + y * Stride);
    for (auto x = x1; x < x2; ++x) row[x] = 0xFF000000u | color;
  }

private:
  uchar* Pixels;
  std::int64_t Stride;
  std::int64_t ImageWidth;
  std::int64_t ImageHeight;
};
