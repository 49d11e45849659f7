// Looks for the two empty 4 x 4 boards of a new easy game in a screenshot of the main window:
// frames of 251 pixels whose left edges lie 20 and 291 pixels right of the window's left edge,
// both 20 pixels below the menu bar. The screenshot is a binary PPM (P6, 8 bits a channel), as
// ImageMagick's convert writes it, so that every front end's smoke test runs this one program,
// the Windows one under Wine.
//   frame_check SCREENSHOT.ppm WINDOW_X WINDOW_Y
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BoardColors.h"

namespace {

constexpr int BoardSize = 251;
constexpr int CellSize = 62;
constexpr int LeftFrame = 20;
constexpr int RightFrame = 291;

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  TColor pixel(int x, int y) const {
    const auto at = (static_cast<std::size_t>(y) * width + x) * 3;
    return TColor{rgb[at]} << 16 | TColor{rgb[at + 1]} << 8 | rgb[at + 2];
  }
};

// The next number of a PPM header, past white space and comments.
std::optional<int> HeaderNumber(std::istream& in) {
  for (int c = in.peek(); in && (std::isspace(c) || c == '#'); c = in.peek()) {
    if (c == '#')
      in.ignore(1 << 20, '\n');
    else
      in.get();
  }
  int value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

std::optional<Screenshot> ReadPpm(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic(2, '\0');
  if (!in.read(magic.data(), 2) || magic != "P6") return std::nullopt;
  const auto width = HeaderNumber(in), height = HeaderNumber(in), maximum = HeaderNumber(in);
  // One white space byte ends the header.
  if (!width || !height || maximum != 255 || *width <= 0 || *height <= 0 || !std::isspace(in.get()))
    return std::nullopt;
  Screenshot image{*width, *height, std::vector<unsigned char>(static_cast<std::size_t>(*width) * *height * 3)};
  if (!in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size())))
    return std::nullopt;
  return image;
}

bool Ink(const Screenshot& image, int x, int y) { return image.pixel(x, y) == clBoardInk; }

bool HorizontalLine(const Screenshot& image, int x, int y, int length) {
  for (int i = 0; i < length; ++i)
    if (!Ink(image, x + i, y)) return false;
  return true;
}

bool VerticalLine(const Screenshot& image, int x, int y, int length) {
  for (int i = 0; i < length; ++i)
    if (!Ink(image, x, y + i)) return false;
  return true;
}

// The frame, its first grid lines and a cell with no ink at its centre.
bool Board(const Screenshot& image, int left, int top) {
  return HorizontalLine(image, left, top, BoardSize) && HorizontalLine(image, left, top + BoardSize - 1, BoardSize) &&
         VerticalLine(image, left, top, BoardSize) && VerticalLine(image, left + BoardSize - 1, top, BoardSize) &&
         VerticalLine(image, left + CellSize, top, BoardSize) && HorizontalLine(image, left, top + CellSize, BoardSize) &&
         !Ink(image, left + CellSize / 2, top + CellSize / 2) && !Ink(image, left - 1, top + 5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.ppm WINDOW_X WINDOW_Y\n", argv[0]);
    return 2;
  }
  const auto screenshot = ReadPpm(argv[1]);
  const int windowX = std::atoi(argv[2]);
  const int windowY = std::atoi(argv[3]);
  if (!screenshot) {
    std::fprintf(stderr, "cannot read %s as a binary PPM\n", argv[1]);
    return 2;
  }
  const Screenshot& image = *screenshot;
  // The menu bar's height depends on the style and font; the boards lie somewhere below it.
  for (int menuBar = 0; menuBar <= 80; ++menuBar) {
    const int top = windowY + menuBar + 20;
    if (top + BoardSize >= image.height || windowX + RightFrame + BoardSize >= image.width) break;
    if (Board(image, windowX + LeftFrame, top) && Board(image, windowX + RightFrame, top)) {
      std::printf("both boards found, %d pixels below the window's top (menu bar %d pixels)\n", top - windowY, menuBar);
      return 0;
    }
  }
  std::fprintf(stderr, "the two board frames are not where they belong\n");
  return 1;
}
