#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "WinApi.h"

// What `paint` draws into a white 32-bit bitmap of the size: rows top-down, every word
// 0x00RRGGBB, device pixel for device pixel. The tests read back through it what a window
// paints or what the screen shows.
std::vector<std::uint32_t> DevicePicture(LONG width, LONG height, const std::function<void(HDC context)>& paint);
