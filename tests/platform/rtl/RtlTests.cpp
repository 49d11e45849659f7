/*
 * Checks the number helpers: that Random stays in range, spreads evenly and changes its sequence
 * after Randomize, and that Trunc converts a double to 32 bits without overflowing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Random.h"
#include "Trunc.h"

namespace {

TEST(Random, StaysBelowItsBoundAndCoversItEvenly) {
  Randomize();
  // A bound of 1 leaves 0 as the only allowed value.
  for (const std::int32_t bound : {1, 4, 6, 8}) {
    std::vector<int> seen(static_cast<std::size_t>(bound));
    // Scaling the draws with the bound keeps the expected count per value at 8000, so one
    // tolerance fits every bound.
    const int draws = 8000 * bound;
    for (int i = 0; i < draws; ++i) {
      const std::int32_t value = Random(bound);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, bound);
      ++seen[static_cast<std::size_t>(value)];
    }
    // Each count is binomial around 8000 with a deviation near 90; 800 is far outside chance.
    for (const int count : seen) EXPECT_NEAR(count, 8000, 800) << "bound " << bound;
  }
}

TEST(Random, GivesZeroForABoundThatIsNotPositive) {
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(Random, RandomizeStartsADifferentSequence) {
  Randomize();
  std::array<std::int32_t, 32> first{};
  for (auto& value : first) value = Random(1000000);
  Randomize();
  std::array<std::int32_t, 32> second{};
  for (auto& value : second) value = Random(1000000);
  // Two unrelated runs of 32 draws from a million values practically never coincide.
  EXPECT_NE(first, second);
}

TEST(Trunc, DropsTheFractionTowardZeroAndSaturates) {
  struct Case {
    double Value;
    std::int32_t Expected;
  };
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  // −2.9 must give −2, where rounding down would give −3; values past either end stop at that end,
  // and NaN gives 0.
  const Case cases[] = {
      {0.0, 0},          {62.75, 62},          {251.5, 251},        {-0.5, 0},
      {-2.9, -2},        {2.0 / 3.0 * 62, 41}, {1e12, highest},     {-1e12, lowest},
      {std::nan(""), 0}, {2147483647.9, highest},
  };
  for (const Case& c : cases) EXPECT_EQ(Trunc(c.Value), c.Expected) << c.Value;
}

}  // namespace
