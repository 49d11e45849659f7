/*
 * Turns drawing calls in logical pixels into writes to one buffer of device pixels. The
 * constructor settles the ratio, both sizes and the buffer; each shape call then wraps the buffer
 * in a short-lived TDeviceTarget, passes it with the scale to a paint function and notifies
 * OnChange last, when the pixels are done. MoveTo and LineTo share the stored pen position, so a
 * line starts where the previous call left it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "PaintBox.h"
#include "PaintEllipse.h"
#include "PaintLine.h"

namespace {

// Ratios no screen can mean (zero, negative, not a number) draw at 1. Above 16, more than any
// screen has, 16: that keeps every device coordinate far inside 64 bits.
double UsableRatio(double ratio) {
  // Written as !(ratio > 0) because comparisons with NaN are false; infinity gives 1 too, not 16.
  if (!(ratio > 0) || !std::isfinite(ratio)) return 1.0;
  return std::min(ratio, 16.0);
}

// The far edge of the surface: 101 at ratio 1.25 gives floor(126.25 + 0.5) = 126. The cap comes
// before the narrowing, since a large length times 16 exceeds 32 bits.
std::int32_t DeviceLength(const TDeviceScale& scale, std::int32_t logical) {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(scale.Edge(logical), std::numeric_limits<std::int32_t>::max()));
}

void Notify(const std::function<void()>& onChange) {
  if (onChange) onChange();
}

}  // namespace

struct TCanvas::TImpl {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  TDeviceScale Scale;
  std::int32_t DeviceWidth = 0;
  std::int32_t DeviceHeight = 0;
  std::vector<std::uint32_t> Pixels;
  TLogicalPoint PenPosition;

  TDeviceTarget Target() { return {Pixels.data(), DeviceWidth, DeviceHeight}; }
};

TCanvas::TCanvas(std::int32_t width, std::int32_t height, double devicePixelRatio)
    : Impl(std::make_unique<TImpl>()) {
  Impl->Width = std::max(width, 0);
  Impl->Height = std::max(height, 0);
  Impl->Scale.Ratio = UsableRatio(devicePixelRatio);
  Impl->DeviceWidth = DeviceLength(Impl->Scale, Impl->Width);
  Impl->DeviceHeight = DeviceLength(Impl->Scale, Impl->Height);
  // The product is taken in size_t, as two 32-bit sides can overflow 32 bits. Nothing resizes the
  // vector later, which keeps the pointer from Bits() valid.
  Impl->Pixels.assign(static_cast<std::size_t>(Impl->DeviceWidth) * static_cast<std::size_t>(Impl->DeviceHeight),
                      TDeviceTarget::Opaque(clWhite));
}

// Defined here because unique_ptr needs the complete TImpl to delete it.
TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  TDeviceTarget target = Impl->Target();
  PaintBox(target, Impl->Scale, {x1, y1, x2, y2}, Pen, Brush.Color);
  Notify(OnChange);
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  TDeviceTarget target = Impl->Target();
  PaintEllipse(target, Impl->Scale, {x1, y1, x2, y2}, Pen, Brush.Color);
  Notify(OnChange);
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  // Paints nothing, so OnChange is not called.
  Impl->PenPosition = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TLogicalPoint to{x, y};
  TDeviceTarget target = Impl->Target();
  PaintLine(target, Impl->Scale, Impl->PenPosition, to, Pen);
  // Updated before the notification, so a handler sees the new position.
  Impl->PenPosition = to;
  Notify(OnChange);
}

std::int32_t TCanvas::Width() const {
  return Impl->Width;
}

std::int32_t TCanvas::Height() const {
  return Impl->Height;
}

double TCanvas::DevicePixelRatio() const {
  return Impl->Scale.Ratio;
}

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  // Below ratio 1 a logical pixel may hold no device pixel of its own; the last one stands in.
  const auto deviceX = std::min<std::int64_t>(Impl->Scale.Edge(x), Impl->DeviceWidth - 1);
  // With height 2 at ratio 0.5 there is one device row, and Edge(1) = 1 is brought back to row 0.
  const auto deviceY = std::min<std::int64_t>(Impl->Scale.Edge(y), Impl->DeviceHeight - 1);
  return DevicePixel(static_cast<std::int32_t>(deviceX), static_cast<std::int32_t>(deviceY));
}

const std::uint32_t* TCanvas::Bits() const {
  return Impl->Pixels.data();
}

std::int32_t TCanvas::DeviceWidth() const {
  return Impl->DeviceWidth;
}

std::int32_t TCanvas::DeviceHeight() const {
  return Impl->DeviceHeight;
}

TColor TCanvas::DevicePixel(std::int32_t x, std::int32_t y) const {
  const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(Impl->DeviceWidth) + static_cast<std::size_t>(x);
  // Drops the opaque top byte, so the result compares equal to constants such as clWhite.
  return Impl->Pixels[index] & 0xFFFFFFu;
}
