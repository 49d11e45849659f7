#pragma once

#include <cstdint>

// Drops the fraction, rounding toward zero. Values beyond the 32-bit range saturate at its
// ends and NaN gives 0, so no conversion is ever undefined.
std::int32_t Trunc(double value);
