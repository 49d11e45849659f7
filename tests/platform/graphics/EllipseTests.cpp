/*
 * Checks ellipses in two ways: two small ones against pictures written out in full, and a range of
 * sizes and ratios against properties that any of them must have. For the second way the fixture
 * draws one ellipse per parameter before the test body runs and works out its box in device
 * pixels. The bodies then only read that canvas through At, so they share the drawing but do not
 * depend on one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "CanvasPicture.h"

namespace {

TEST(Ellipse, IsInscribedInItsBoxWithAThinOutlineAndTheBrushInside) {
  TCanvas canvas(12, 12);
  canvas.Brush.Color = clRed;
  canvas.Ellipse(1, 1, 11, 11);
  EXPECT_EQ(Picture(canvas, 0, 0, 12, 12), R"(
............
....####....
..##rrrr##..
..#rrrrrr#..
.#rrrrrrrr#.
.#rrrrrrrr#.
.#rrrrrrrr#.
.#rrrrrrrr#.
..#rrrrrr#..
..##rrrr##..
....####....
............
)");
}

TEST(Ellipse, WithAWidePenCentredOnItsOutline) {
  TCanvas canvas(12, 12);
  canvas.Pen.Width = 3;
  canvas.Brush.Color = clRed;
  // The box spans columns 3 to 8, and a pen 3 wide centred on its edge reaches one pixel further
  // out, so the picture fills columns 2 to 9 and leaves a 2 x 2 inside.
  canvas.Ellipse(3, 3, 9, 9);
  EXPECT_EQ(Picture(canvas, 0, 0, 12, 12), R"(
............
............
....####....
...######...
..########..
..###rr###..
..###rr###..
..########..
...######...
....####....
............
............
)");
}

struct TEllipseCase {
  int Width;
  int Height;
  double Ratio;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter in its
// output.
void PrintTo(const TEllipseCase& ellipse, std::ostream* out) {
  *out << ellipse.Width << " x " << ellipse.Height << " at " << ellipse.Ratio;
}

// Device pixels around one ellipse in a box at (2, 2), drawn black on a red inside.
class EllipseShape : public testing::TestWithParam<TEllipseCase> {
protected:
  void SetUp() override {
    const TEllipseCase& shape = GetParam();
    // Two logical pixels of margin on each side leave room for stray paint to show up outside the
    // box.
    Canvas = std::make_unique<TCanvas>(shape.Width + 4, shape.Height + 4, shape.Ratio);
    Canvas->Brush.Color = clRed;
    Canvas->Ellipse(2, 2, 2 + shape.Width, 2 + shape.Height);
    // At these ratios the box's device edges are whole: 2·ratio and (2 + size)·ratio.
    Left = static_cast<int>(2 * shape.Ratio);
    Top = Left;
    // For the 10 x 10 case at 1.5 the box runs from 3 to 18 on a surface 21 device pixels wide.
    Right = static_cast<int>((2 + shape.Width) * shape.Ratio);
    Bottom = static_cast<int>((2 + shape.Height) * shape.Ratio);
    // A failed assertion here keeps the test body from running on a surface of another size.
    ASSERT_EQ(Canvas->DeviceWidth(), static_cast<int>((shape.Width + 4) * shape.Ratio));
    ASSERT_EQ(Canvas->DeviceHeight(), static_cast<int>((shape.Height + 4) * shape.Ratio));
  }

  // Points off the surface read as white, the colour of the background, so a caller may ask for a
  // neighbour without checking the edges first.
  TColor At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Canvas->DeviceWidth() || y >= Canvas->DeviceHeight()) return clWhite;
    return Canvas->DevicePixel(x, y);
  }

  std::unique_ptr<TCanvas> Canvas;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // the box in device pixels, right and bottom excluded
};

TEST_P(EllipseShape, FillsItsBoxToEachSideAndNoFurther) {
  // The starting values lie beyond any surface used here, so the first painted pixel replaces
  // them, and an ellipse that paints nothing fails the checks below.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  for (int y = 0; y < Canvas->DeviceHeight(); ++y)
    for (int x = 0; x < Canvas->DeviceWidth(); ++x)
      if (At(x, y) != clWhite) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, Left);
  EXPECT_EQ(maxX, Right - 1);
  EXPECT_EQ(minY, Top);
  EXPECT_EQ(maxY, Bottom - 1);
}

TEST_P(EllipseShape, HasAClosedOutlineAroundItsInside) {
  for (int y = Top; y < Bottom; ++y)
    for (int x = Left; x < Right; ++x) {
      // Only the four direct neighbours count: an inside pixel may touch the outside diagonally,
      // as it does where a thin outline steps.
      if (At(x, y) != clRed) continue;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        EXPECT_NE(At(nx, ny), clWhite) << "inside (" << x << ", " << y << ") meets the outside";
    }
}

TEST_P(EllipseShape, IsSymmetricAboutBothAxes) {
  for (int y = Top; y < Bottom; ++y)
    for (int x = Left; x < Right; ++x) {
      // The last column is Right − 1, so with a box from 2 to 12 column 2 is compared with column
      // 11.
      EXPECT_EQ(At(x, y), At(Left + Right - 1 - x, y)) << x << ", " << y;
      EXPECT_EQ(At(x, y), At(x, Top + Bottom - 1 - y)) << x << ", " << y;
    }
}

TEST_P(EllipseShape, HasAnInsideOnceThereIsRoomForOne) {
  int inside = 0;
  for (int y = Top; y < Bottom; ++y)
    for (int x = Left; x < Right; ++x) inside += At(x, y) == clRed;
  // Holds in both directions: a box 2 device pixels wide or high must be all outline, and from 3 x
  // 3 on some brush must show.
  EXPECT_EQ(inside > 0, Right - Left >= 3 && Bottom - Top >= 3) << inside;
}

INSTANTIATE_TEST_SUITE_P(Ellipse, EllipseShape, testing::Values(
  TEllipseCase{1, 1, 1}, TEllipseCase{2, 2, 1}, TEllipseCase{3, 3, 1}, TEllipseCase{5, 4, 1},
  TEllipseCase{10, 10, 1}, TEllipseCase{21, 21, 1}, TEllipseCase{31, 31, 1},
  TEllipseCase{62, 62, 1}, TEllipseCase{12, 7, 1}, TEllipseCase{7, 20, 1},
  TEllipseCase{40, 15, 1}, TEllipseCase{21, 21, 2}, TEllipseCase{62, 62, 2},
  TEllipseCase{12, 7, 2}, TEllipseCase{10, 10, 1.5}, TEllipseCase{31, 31, 3}));

}  // namespace
