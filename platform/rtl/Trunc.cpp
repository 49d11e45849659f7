/*
 * Converts a double to a 32-bit integer, handling NaN and both limits before the cast.
 */
#include "Trunc.h"

#include <cmath>
#include <limits>

std::int32_t Trunc(double value) {
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(lowest)) return lowest;
  if (value >= static_cast<double>(highest)) return highest;
  return static_cast<std::int32_t>(std::trunc(value));
}
