/*
 * Turns a rectangle of canvas pixels into text a test can compare with a raw string. Both entry
 * points run the same loop and differ only in the pixel reader they hand to it.
 */
#include "CanvasPicture.h"

#include <functional>

namespace {

char Symbol(TColor color) {
  switch (color) {
    case clBlack: return '#';
    case clRed: return 'r';
    case clWhite: return '.';
    default: return '?';
  }
}

std::string Drawn(int x1, int y1, int x2, int y2, const std::function<TColor(int, int)>& colour) {
  // An empty range of rows leaves just this newline.
  std::string text = "\n";
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) text += Symbol(colour(x, y));
    text += '\n';
  }
  return text;
}

}  // namespace

std::string Picture(const TCanvas& canvas, int x1, int y1, int x2, int y2) {
  return Drawn(x1, y1, x2, y2, [&](int x, int y) { return canvas.Pixel(x, y); });
}

std::string DevicePicture(const TCanvas& canvas, int x1, int y1, int x2, int y2) {
  return Drawn(x1, y1, x2, y2, [&](int x, int y) { return canvas.DevicePixel(x, y); });
}
