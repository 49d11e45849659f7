#pragma once

#include <cstdint>

// Logical pixels are those of a 96 dpi screen; a window of this per-monitor-aware program
// works in the device pixels of its monitor's dpi.
constexpr std::uint32_t LogicalDpi = 96;

std::int32_t ToDevice(std::int32_t logical, std::uint32_t dpi);
// The logical pixel that holds the device pixel, rounded towards the top-left.
std::int32_t ToLogical(std::int32_t device, std::uint32_t dpi);
// The logical length that covers a device length.
std::int32_t CoveringLogical(std::int32_t device, std::uint32_t dpi);
