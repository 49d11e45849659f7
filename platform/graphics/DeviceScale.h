#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// How logical coordinates fall on the device pixels of a surface Ratio times as dense.
// A logical edge v lies on the device edge nearest to v·Ratio, so logical pixel x covers the
// whole device pixels Edge(x)..Edge(x + 1) − 1; at any ratio the logical pixels tile the
// device pixels without gap or overlap.
struct TDeviceScale {
  double Ratio = 1.0;

  std::int64_t Edge(double logical) const {
    // Far beyond any surface, but small enough to convert and to add to without overflow.
    constexpr double limit = 0x1p52;
    return static_cast<std::int64_t>(std::clamp(std::floor(logical * Ratio + 0.5), -limit, limit));
  }

  double ToDevice(double logical) const { return logical * Ratio; }
};
