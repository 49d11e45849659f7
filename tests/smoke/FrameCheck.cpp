// Looks for the two empty 4 x 4 boards of a new easy game in a screenshot of the main window:
// frames of 251 pixels whose left edges lie 20 and 291 pixels right of the window's left edge,
// both 20 pixels below the menu bar.
//   frame_check SCREENSHOT WINDOW_X WINDOW_Y
#include <QColor>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "BoardColors.h"

namespace {

constexpr int BoardSize = 251;
constexpr int CellSize = 62;
constexpr int LeftFrame = 20;
constexpr int RightFrame = 291;

bool Ink(const QImage& image, int x, int y) { return (image.pixel(x, y) & RGB_MASK) == clBoardInk; }

bool HorizontalLine(const QImage& image, int x, int y, int length) {
  for (int i = 0; i < length; ++i)
    if (!Ink(image, x + i, y)) return false;
  return true;
}

bool VerticalLine(const QImage& image, int x, int y, int length) {
  for (int i = 0; i < length; ++i)
    if (!Ink(image, x, y + i)) return false;
  return true;
}

// The frame, its first grid lines and a cell with no ink at its centre.
bool Board(const QImage& image, int left, int top) {
  return HorizontalLine(image, left, top, BoardSize) && HorizontalLine(image, left, top + BoardSize - 1, BoardSize) &&
         VerticalLine(image, left, top, BoardSize) && VerticalLine(image, left + BoardSize - 1, top, BoardSize) &&
         VerticalLine(image, left + CellSize, top, BoardSize) && HorizontalLine(image, left, top + CellSize, BoardSize) &&
         !Ink(image, left + CellSize / 2, top + CellSize / 2) && !Ink(image, left - 1, top + 5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SCREENSHOT WINDOW_X WINDOW_Y\n", argv[0]);
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  const int windowX = std::atoi(argv[2]);
  const int windowY = std::atoi(argv[3]);
  if (image.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  // The menu bar's height depends on the style and font; the boards lie somewhere below it.
  for (int menuBar = 0; menuBar <= 80; ++menuBar) {
    const int top = windowY + menuBar + 20;
    if (top + BoardSize >= image.height() || windowX + RightFrame + BoardSize >= image.width()) break;
    if (Board(image, windowX + LeftFrame, top) && Board(image, windowX + RightFrame, top)) {
      std::printf("both boards found, %d pixels below the window's top (menu bar %d pixels)\n", top - windowY, menuBar);
      return 0;
    }
  }
  std::fprintf(stderr, "the two board frames are not where they belong\n");
  return 1;
}
