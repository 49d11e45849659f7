#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "CanvasPicture.h"

namespace {

TEST(ScaledCanvas, HoldsRatioTimesTheDevicePixelsInLogicalCoordinates) {
  const TCanvas canvas(10, 6, 2.0);
  EXPECT_EQ(canvas.Width(), 10);
  EXPECT_EQ(canvas.Height(), 6);
  EXPECT_EQ(canvas.DevicePixelRatio(), 2.0);
  EXPECT_EQ(canvas.DeviceWidth(), 20);
  EXPECT_EQ(canvas.DeviceHeight(), 12);
  EXPECT_EQ(canvas.DevicePixel(19, 11), clWhite);
  const TCanvas oneAndAHalf(10, 6, 1.5);
  EXPECT_EQ(oneAndAHalf.DeviceWidth(), 15);
  EXPECT_EQ(oneAndAHalf.DeviceHeight(), 9);
}

// Frames and straight lines, in both directions, thin and wide.
void DrawAxisAlignedScene(TCanvas& canvas) {
  canvas.Brush.Color = clRed;
  canvas.Rectangle(1, 1, 9, 7);
  canvas.Pen.Width = 3;
  canvas.Rectangle(12, 2, 18, 9);
  canvas.Pen.Width = 1;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(3, 8, 4, 9);
  canvas.MoveTo(2, 10);
  canvas.LineTo(11, 10);
  canvas.MoveTo(16, 11);
  canvas.LineTo(5, 11);
  canvas.MoveTo(19, 1);
  canvas.LineTo(19, 11);
  canvas.MoveTo(10, 11);
  canvas.LineTo(10, 2);
}

std::unique_ptr<TCanvas> RatioOneScene() {
  auto canvas = std::make_unique<TCanvas>(20, 12);
  DrawAxisAlignedScene(*canvas);
  return canvas;
}

// A frame line one logical pixel wide covers exactly that pixel's device pixels: the scene at
// a whole ratio is the scene at ratio 1 with every pixel a ratio × ratio block.
TEST(ScaledCanvas, AxisAlignedShapesCoverExactlyTheDevicePixelsOfTheirLogicalPixels) {
  const auto reference = RatioOneScene();
  for (const int ratio : {2, 3}) {
    SCOPED_TRACE(ratio);
    TCanvas canvas(20, 12, ratio);
    DrawAxisAlignedScene(canvas);
    for (int y = 0; y < canvas.DeviceHeight(); ++y)
      for (int x = 0; x < canvas.DeviceWidth(); ++x)
        ASSERT_EQ(canvas.DevicePixel(x, y), reference->Pixel(x / ratio, y / ratio))
            << "device pixel " << x << ", " << y;
  }
}

TEST(ScaledCanvas, ReadsLogicalPixelsWhereTheyLieAtRatioOne) {
  const auto reference = RatioOneScene();
  for (const double ratio : {1.25, 1.5, 2.0, 2.5, 3.0}) {
    SCOPED_TRACE(ratio);
    TCanvas canvas(20, 12, ratio);
    DrawAxisAlignedScene(canvas);
    EXPECT_EQ(Picture(canvas, 0, 0, 20, 12), Picture(*reference, 0, 0, 20, 12));
  }
}

// Drawn at device resolution rather than enlarged: somewhere along the shape, the device
// pixels of one logical pixel differ.
TEST(ScaledCanvas, DrawsCurvesAndSlantsAtDeviceResolution) {
  const std::pair<const char*, std::function<void(TCanvas&)>> shapes[] = {
      {"ellipse", [](TCanvas& canvas) { canvas.Ellipse(1, 1, 15, 11); }},
      {"thin slant", [](TCanvas& canvas) { canvas.MoveTo(1, 1); canvas.LineTo(15, 6); }},
      {"wide diagonal", [](TCanvas& canvas) {
         canvas.Pen.Width = 3;
         canvas.MoveTo(2, 2);
         canvas.LineTo(10, 10);
       }},
  };
  for (const auto& [name, draw] : shapes) {
    SCOPED_TRACE(name);
    TCanvas canvas(16, 12, 2.0);
    draw(canvas);
    int mixed = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) {
        const TColor first = canvas.DevicePixel(2 * x, 2 * y);
        mixed += first != canvas.DevicePixel(2 * x + 1, 2 * y) || first != canvas.DevicePixel(2 * x, 2 * y + 1) ||
                 first != canvas.DevicePixel(2 * x + 1, 2 * y + 1);
      }
    EXPECT_GT(mixed, 0);
  }
}

// Every device column holds two pixels, one logical pixel, and the steps fall between device
// pixels; the end point's logical pixel (8, 2) stays clear.
TEST(ScaledCanvas, AThinLineIsOneLogicalPixelThickAtDeviceResolution) {
  TCanvas canvas(9, 4, 2.0);
  canvas.MoveTo(0, 0);
  canvas.LineTo(8, 2);
  EXPECT_EQ(DevicePicture(canvas, 0, 0, 18, 6), R"(
###...............
#######...........
...########.......
.......########...
...........#####..
...............#..
)");
}

}  // namespace
