#pragma once

#include <cstdint>

// Shapes as the canvas's callers give them, in logical pixels. 64-bit, so that a pen's reach
// can be added to any 32-bit coordinate.
struct TLogicalBox {
  std::int64_t X1 = 0;
  std::int64_t Y1 = 0;
  std::int64_t X2 = 0;
  std::int64_t Y2 = 0;

  bool Empty() const { return X2 <= X1 || Y2 <= Y1; }
};

struct TLogicalPoint {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};
