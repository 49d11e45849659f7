/*
 * Stores samples in the order they arrive; the median and percentile work on a sorted copy, so
 * reading them leaves Values unchanged.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>

void TSamples::Add(double value) { Values.push_back(value); }

std::size_t TSamples::Count() const { return Values.size(); }

double TSamples::Median() const {
  const std::vector<double> sorted = Sorted();
  const std::size_t middle = sorted.size() / 2;
  // An even count averages the middle two: of four samples, those at indices 1 and 2.
  return sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double TSamples::Percentile(double fraction) const {
  const std::vector<double> sorted = Sorted();
  // Ranks count from 1: 0.99 of 250 samples is 247.5, rounded up to rank 248, index 247.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double TSamples::Min() const { return *std::min_element(Values.begin(), Values.end()); }

double TSamples::Max() const { return *std::max_element(Values.begin(), Values.end()); }

// A few summaries of a few thousand samples: sorting a copy each time costs nothing to speak of.
std::vector<double> TSamples::Sorted() const {
  std::vector<double> sorted = Values;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}
