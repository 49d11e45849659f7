/*
 * Converts between logical and device pixels, multiplying in 64 bits before it divides.
 */
#include "Scale.h"

std::int32_t ToDevice(std::int32_t logical, std::uint32_t dpi) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(logical) * dpi / LogicalDpi);
}

std::int32_t ToLogical(std::int32_t device, std::uint32_t dpi) {
  const std::int64_t scaled = static_cast<std::int64_t>(device) * LogicalDpi;
  // Division truncates towards zero, so a negative remainder takes one more off: -1 at 144 dpi
  // gives 0, then -1.
  const std::int64_t quotient = scaled / dpi;
  return static_cast<std::int32_t>(scaled % dpi < 0 ? quotient - 1 : quotient);
}

std::int32_t CoveringLogical(std::int32_t device, std::uint32_t dpi) {
  // Rounds a positive length up: 10 at 144 dpi is 1103 / 144, so 7.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(device) * LogicalDpi + dpi - 1) / dpi);
}
