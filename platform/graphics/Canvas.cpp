#include "Canvas.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "CanvasImage.h"
#include "DeviceScale.h"
#include "DeviceTarget.h"
#include "PaintBox.h"
#include "PaintEllipse.h"
#include "PaintLine.h"

namespace {

// Ratios no screen can mean (zero, negative, not a number) draw at 1. Above 16, more than any
// screen has, 16: that keeps every device coordinate far inside 64 bits.
double UsableRatio(double ratio) {
  if (!(ratio > 0) || !std::isfinite(ratio)) return 1.0;
  return std::min(ratio, 16.0);
}

int DeviceLength(const TDeviceScale& scale, std::int32_t logical) {
  return static_cast<int>(std::min<std::int64_t>(scale.Edge(logical), std::numeric_limits<int>::max()));
}

void Notify(const std::function<void()>& onChange) {
  if (onChange) onChange();
}

}  // namespace

struct TCanvas::TImpl {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  TDeviceScale Scale;
  QImage Image;
  TLogicalPoint PenPosition;
};

struct TCanvasAccess {
  static const QImage& Image(const TCanvas& canvas) { return canvas.Impl->Image; }
};

TCanvas::TCanvas(std::int32_t width, std::int32_t height, double devicePixelRatio)
    : Impl(std::make_unique<TImpl>()) {
  Impl->Width = std::max(width, 0);
  Impl->Height = std::max(height, 0);
  Impl->Scale.Ratio = UsableRatio(devicePixelRatio);
  Impl->Image = QImage(DeviceLength(Impl->Scale, Impl->Width), DeviceLength(Impl->Scale, Impl->Height),
                       QImage::Format_RGB32);
  Impl->Image.fill(Qt::white);
  Impl->Image.setDevicePixelRatio(Impl->Scale.Ratio);
}

TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  TDeviceTarget target(Impl->Image);
  PaintBox(target, Impl->Scale, {x1, y1, x2, y2}, Pen, Brush.Color);
  Notify(OnChange);
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  TDeviceTarget target(Impl->Image);
  PaintEllipse(target, Impl->Scale, {x1, y1, x2, y2}, Pen, Brush.Color);
  Notify(OnChange);
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  Impl->PenPosition = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TLogicalPoint to{x, y};
  TDeviceTarget target(Impl->Image);
  PaintLine(target, Impl->Scale, Impl->PenPosition, to, Pen);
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
  const QImage& image = Impl->Image;
  // Below ratio 1 a logical pixel may hold no device pixel of its own; the last one stands in.
  const auto deviceX = std::min<std::int64_t>(Impl->Scale.Edge(x), image.width() - 1);
  const auto deviceY = std::min<std::int64_t>(Impl->Scale.Edge(y), image.height() - 1);
  return image.pixel(static_cast<int>(deviceX), static_cast<int>(deviceY)) & 0xFFFFFFu;
}

const QImage& CanvasImage(const TCanvas& canvas) {
  return TCanvasAccess::Image(canvas);
}
