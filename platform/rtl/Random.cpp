/*
 * Draws uniform integers from one generator shared by all callers, which Randomize reseeds.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

std::int32_t Random(std::int32_t bound) {
  if (bound <= 0) return 0;
  std::uniform_int_distribution<std::int32_t> distribution(0, bound - 1);
  return distribution(Generator());
}

void Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The seed keeps 32 bits, so the upper half is folded into the lower.
  Generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}
