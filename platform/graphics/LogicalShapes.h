#pragma once

#include <cstdint>

// A point as the canvas's callers give it, in logical pixels. 64-bit, so that a pen's reach
// can be added to any 32-bit coordinate.
struct TLogicalPoint {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};
