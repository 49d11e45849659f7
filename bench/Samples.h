#pragma once

#include <cstddef>
#include <vector>

// Repeated measurements of one figure, summed up by their order: medians and percentiles are
// what a player meets, where a mean would be pulled by the odd slow run.
class TSamples {
public:
  void Add(double value);
  std::size_t Count() const;

  // @pre Count() > 0, for these four
  double Median() const;
  // The smallest sample that at least the fraction (0 < fraction <= 1) of them do not exceed.
  double Percentile(double fraction) const;
  double Min() const;
  double Max() const;

private:
  std::vector<double> Sorted() const;

  std::vector<double> Values;
};
