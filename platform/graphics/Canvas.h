#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A colour as 0xRRGGBB.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

// The pen that outlines shapes and draws lines. The canvas reads it at every call.
struct TPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;
};

// The brush that fills the inside of rectangles and ellipses.
struct TBrush {
  TColor Color = clWhite;
};

// A raster drawing surface in logical pixels, origin top-left, y downwards. It holds
// DevicePixelRatio times as many device pixels along each side, so that it stays sharp on
// scaled screens. Drawing is aliased. The surface owns its pixels, which each front end shows
// as they are (Bits()).
//
// A box (X1, Y1, X2, Y2) covers the pixels X1..X2-1 and Y1..Y2-1: filled with the brush and
// outlined by the pen. A 1-pixel LineTo stops one pixel short of its end point.
class TCanvas {
public:
  // The surface starts filled with white.
  TCanvas(std::int32_t width, std::int32_t height, double devicePixelRatio = 1.0);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void MoveTo(std::int32_t x, std::int32_t y);
  void LineTo(std::int32_t x, std::int32_t y);

  std::int32_t Width() const;
  std::int32_t Height() const;
  double DevicePixelRatio() const;

  // The colour of the logical pixel (x, y): that of its top-left device pixel.
  // @pre 0 <= x < Width(), 0 <= y < Height()
  TColor Pixel(std::int32_t x, std::int32_t y) const;

  // The device pixels: DeviceHeight() rows top-down of DeviceWidth() words each, every word
  // 0xFFRRGGBB, with no padding between rows. The buffer stays where it is for the canvas's
  // life, so a front end may show it without copying; it changes only by drawing. An empty
  // surface may have no buffer at all.
  const std::uint32_t* Bits() const;
  std::int32_t DeviceWidth() const;
  std::int32_t DeviceHeight() const;

  // The colour of the device pixel (x, y).
  // @pre 0 <= x < DeviceWidth(), 0 <= y < DeviceHeight()
  TColor DevicePixel(std::int32_t x, std::int32_t y) const;

  // Called after every drawing call, so that the control showing the surface can ask for a
  // repaint; the canvas never repaints anything itself.
  std::function<void()> OnChange;

private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};
