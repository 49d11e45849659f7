#include <gtest/gtest.h>

#include <memory>

#include "Canvas.h"
#include "CanvasPicture.h"
#include "RescaledSurface.h"

namespace {

constexpr TColor Blue = 0x0000FF;

// Runs that start at the row's first pixel and end at its last, runs of two colours side by
// side, and a curve whose device pixels differ within a logical pixel at a ratio above 1.
void DrawScene(TCanvas& canvas) {
  canvas.Brush.Color = clRed;
  canvas.Rectangle(0, 0, 6, 4);
  canvas.Brush.Color = Blue;
  canvas.Pen.Color = Blue;
  canvas.Rectangle(6, 1, 9, 3);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, 6);
  canvas.LineTo(14, 6);
  canvas.Ellipse(9, 2, 14, 9);
}

// Each logical pixel keeps the colour of its top-left device pixel, at a higher ratio as at a
// lower one; the logical size stays.
TEST(RescaledSurface, ShowsEveryLogicalPixelInTheColourItHad) {
  struct Case {
    double From;
    double To;
  };
  for (const Case c : {Case{1.0, 2.0}, Case{1.0, 1.5}, Case{2.0, 1.0}, Case{1.25, 1.75}}) {
    SCOPED_TRACE(testing::Message() << c.From << " to " << c.To);
    TCanvas surface(14, 9, c.From);
    DrawScene(surface);
    const std::unique_ptr<TCanvas> rescaled = RescaledSurface(surface, c.To);
    ASSERT_EQ(rescaled->Width(), 14);
    ASSERT_EQ(rescaled->Height(), 9);
    EXPECT_EQ(rescaled->DevicePixelRatio(), c.To);
    for (std::int32_t y = 0; y < 9; ++y)
      for (std::int32_t x = 0; x < 14; ++x)
        ASSERT_EQ(rescaled->Pixel(x, y), surface.Pixel(x, y)) << "pixel " << x << ", " << y;
  }
}

// At a whole ratio every device pixel of a logical pixel takes its colour, not only the first.
TEST(RescaledSurface, FillsTheWholeLogicalPixel) {
  TCanvas surface(14, 9);
  DrawScene(surface);
  const std::unique_ptr<TCanvas> rescaled = RescaledSurface(surface, 3.0);
  for (std::int32_t y = 0; y < rescaled->DeviceHeight(); ++y)
    for (std::int32_t x = 0; x < rescaled->DeviceWidth(); ++x)
      ASSERT_EQ(rescaled->DevicePixel(x, y), surface.Pixel(x / 3, y / 3)) << "device pixel " << x << ", " << y;
}

// Drawn on afterwards with the pen and brush it was given, the new surface draws as a surface
// made at its ratio does: sharp, not enlarged.
TEST(RescaledSurface, KeepsThePenAndBrushAndDrawsAtItsOwnRatio) {
  TCanvas surface(16, 12);
  surface.Pen = {clRed, 3};
  surface.Brush.Color = Blue;
  const std::unique_ptr<TCanvas> rescaled = RescaledSurface(surface, 2.0);
  EXPECT_EQ(rescaled->Pen.Color, clRed);
  EXPECT_EQ(rescaled->Pen.Width, 3);
  EXPECT_EQ(rescaled->Brush.Color, Blue);

  TCanvas made(16, 12, 2.0);
  made.Pen = surface.Pen;
  made.Brush = surface.Brush;
  for (TCanvas* canvas : {rescaled.get(), &made}) {
    canvas->Ellipse(1, 1, 15, 11);
    canvas->MoveTo(2, 10);
    canvas->LineTo(14, 3);
  }
  EXPECT_EQ(DevicePicture(*rescaled, 0, 0, 32, 24), DevicePicture(made, 0, 0, 32, 24));
}

}  // namespace
