/*
 * Checks a canvas from outside: its starting state, its repaint callback, its pen handling, its
 * pixel buffer, and what it makes of odd sizes, ratios and coordinates. A test builds a canvas,
 * sets pen and brush, draws, then compares either text from Picture or single pixel values. The
 * pen position and the pen and brush settings carry over from one call to the next, so the order
 * of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CanvasPicture.h"

namespace {

TEST(Canvas, StartsWhiteWithAThinBlackPenAndAWhiteBrush) {
  const TCanvas canvas(7, 5);
  EXPECT_EQ(canvas.Width(), 7);
  EXPECT_EQ(canvas.Height(), 5);
  EXPECT_EQ(canvas.DevicePixelRatio(), 1.0);
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  EXPECT_EQ(Picture(canvas, 0, 0, 7, 5), "\n.......\n.......\n.......\n.......\n.......\n");
  EXPECT_EQ(canvas.DeviceWidth(), 7);
  EXPECT_EQ(canvas.DeviceHeight(), 5);
}

TEST(Canvas, EveryRectangleEllipseAndLineToAsksForARepaintAndMoveToDoesNot) {
  TCanvas canvas(10, 10);
  int repaints = 0;
  // The callback only counts, so the totals below tell how many calls reported a change, not what
  // they painted.
  canvas.OnChange = [&] { ++repaints; };
  canvas.MoveTo(1, 1);
  EXPECT_EQ(repaints, 0);
  canvas.LineTo(5, 5);
  canvas.Rectangle(1, 1, 4, 4);
  canvas.Ellipse(2, 2, 8, 8);
  EXPECT_EQ(repaints, 3);
  // Also when nothing is painted: an empty box, a zero-length line, a shape off the surface.
  canvas.Rectangle(3, 3, 3, 9);
  // Zero length because the first LineTo left the position at (5, 5) and the shapes drawn since do
  // not move it.
  canvas.LineTo(5, 5);
  canvas.Ellipse(50, 50, 60, 60);
  EXPECT_EQ(repaints, 6);
}

TEST(Canvas, DrawsWithoutAnyoneToTellAboutIt) {
  TCanvas canvas(4, 4);
  canvas.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
}

TEST(Canvas, ReadsThePenAtEveryCall) {
  TCanvas canvas(6, 3);
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  canvas.Pen.Color = clRed;
  // Without a MoveTo in between, this line goes on from (3, 0), where the first one ended, and
  // paints columns 3 to 5 in the new colour.
  canvas.LineTo(6, 0);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, 2);
  canvas.LineTo(6, 2);
  EXPECT_EQ(Picture(canvas, 0, 0, 6, 3), "\n###rrr\n......\n######\n");
}

// The words a front end shows as they are: opaque 0xFFRRGGBB, rows top-down, DeviceWidth()
// words a row, at the device pixel ratio. A colour with a different value in each channel shows
// any channel out of place.
TEST(Canvas, KeepsItsDevicePixelsAsOpaqueWordsRowByRow) {
  TCanvas canvas(5, 3, 2.0);
  // Taken before drawing, so that the assertion below can tell whether the pointer stays valid for
  // a caller that keeps it.
  const std::uint32_t* bits = canvas.Bits();
  canvas.Pen.Color = 0x123456;
  canvas.Rectangle(3, 1, 4, 2);
  ASSERT_EQ(canvas.Bits(), bits) << "the buffer moved while drawing";
  ASSERT_EQ(canvas.DeviceWidth(), 10);
  ASSERT_EQ(canvas.DeviceHeight(), 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      // At ratio 2 the one-pixel box at (3, 1) covers device columns 6 and 7 in rows 2 and 3, and
      // it is too small to show any brush.
      const std::uint32_t expected = x / 2 == 3 && y / 2 == 1 ? 0xFF123456u : 0xFFFFFFFFu;
      EXPECT_EQ(bits[y * 10 + x], expected) << x << ", " << y;
      // DevicePixel gives the colour without the opaque top byte, hence the mask.
      EXPECT_EQ(canvas.DevicePixel(x, y), expected & 0xFFFFFFu) << x << ", " << y;
    }
}

TEST(Canvas, RatiosAScreenCannotMeanDrawAtOne) {
  for (const double ratio : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    const TCanvas canvas(6, 4, ratio);
    EXPECT_EQ(canvas.DevicePixelRatio(), 1.0) << ratio;
    EXPECT_EQ(canvas.DeviceWidth(), 6) << ratio;
    EXPECT_EQ(canvas.DeviceHeight(), 4) << ratio;
  }
}

TEST(Canvas, ANegativeSizeIsAnEmptySurfaceThatStillTakesDrawing) {
  TCanvas canvas(-5, -1);
  EXPECT_EQ(canvas.Width(), 0);
  EXPECT_EQ(canvas.Height(), 0);
  // Nothing is expected of these calls except that they return, since there are no pixels to look
  // at.
  canvas.Rectangle(-10, -10, 10, 10);
  canvas.Ellipse(-10, -10, 10, 10);
  canvas.MoveTo(-10, -10);
  canvas.LineTo(10, 10);
}

// Coordinates at the ends of the 32-bit range: painted where they cross the surface, and
// nowhere else, without overflow.
TEST(Canvas, ShapesOfExtremeCoordinatesPaintOnlyWhereTheyCrossTheSurface) {
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    TCanvas canvas(5, 4, ratio);
    canvas.Brush.Color = clRed;
    // The frame lies far outside the surface, so only the brush shows.
    canvas.Rectangle(lowest, lowest, highest, highest);
    EXPECT_EQ(Picture(canvas, 0, 0, 5, 4), "\nrrrrr\nrrrrr\nrrrrr\nrrrrr\n");

    TCanvas ellipse(5, 4, ratio);
    ellipse.Brush.Color = clRed;
    // The surface sits next to the centre of an ellipse two thousand million pixels wide, so its
    // outline is nowhere near.
    ellipse.Ellipse(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
    EXPECT_EQ(Picture(ellipse, 0, 0, 5, 4), "\nrrrrr\nrrrrr\nrrrrr\nrrrrr\n");

    TCanvas lines(5, 4, ratio);
    lines.MoveTo(lowest, 1);
    lines.LineTo(highest, 1);
    // Half of this pen reaches 500,000 pixels from the lowest corner, still far short of the
    // surface. Of these shapes only the earlier line along row 1 may show.
    lines.Pen.Width = 1'000'000;
    lines.MoveTo(lowest, lowest);
    lines.LineTo(lowest + 1, lowest);
    lines.Pen.Width = 3;
    lines.MoveTo(highest, highest);
    lines.LineTo(highest, lowest);
    lines.Ellipse(highest - 5, lowest, highest, lowest + 5);
    EXPECT_EQ(Picture(lines, 0, 0, 5, 4), "\n.....\n#####\n.....\n.....\n");
  }
}

}  // namespace
