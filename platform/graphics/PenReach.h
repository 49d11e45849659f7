#pragma once

#include <cstdint>

// How far a square pen of the given width reaches around the pixel it is centred on: Before
// pixels to the left of and above it, After pixels to the right of and below it. An even width
// cannot be centred, so its extra pixel falls to the right and below. Widths below 1 draw as 1,
// as the platform's zero-width pen does.
struct TPenReach {
  std::int32_t Before = 0;
  std::int32_t After = 0;

  // The width the pen draws with.
  constexpr std::int32_t Width() const { return Before + 1 + After; }
};

constexpr TPenReach PenReach(std::int32_t width) {
  const std::int32_t w = width < 1 ? 1 : width;
  return {(w - 1) / 2, w / 2};
}
