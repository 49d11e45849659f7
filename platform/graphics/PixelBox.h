#pragma once

#include <cstdint>

// A box of pixels, (Left, Top) to (Right, Bottom), in the canvas's box convention: it covers
// Left..Right − 1 and Top..Bottom − 1. 64-bit, so that no geometry and no pen's reach added to
// a 32-bit coordinate overflows.
struct TPixelBox {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;

  bool Empty() const { return Right <= Left || Bottom <= Top; }
  bool Holds(std::int64_t x, std::int64_t y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }

  friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};
