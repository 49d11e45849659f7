#pragma once

#include <array>
#include <string>

#include "Samples.h"

// One row of the benchmark table. Each benchmark program prints its rows on standard output,
// one line each with the fields in the order of ColumnTitles, separated by tabs; bench_table
// lines them up under the titles and says of each goal whether it is met. Figures are medians
// unless the row says otherwise.
struct TBenchRow {
  std::string Figure;    // what is measured
  std::string Program;   // the figure for the game
  std::string Baseline;  // what the figure is held against, and its figure
  std::string Ratio;     // game / baseline
  std::string Goal;      // the ratio the game must keep to, if any: "≤ 1.10"
  std::string Runs;      // how many runs or samples, and their spread: min–max unless it says
  // "yes" for a time, or a ratio of times, which another machine or a busier one reads
  // otherwise: the two sides of a ratio need not speed up alike. "no" for a size.
  std::string Machine;
};

inline constexpr std::array<const char*, 7> ColumnTitles{
    "figure", "quorvale-seabattle", "baseline", "ratio", "goal", "runs, spread (game / baseline)",
    "depends on the machine"};

void PrintRow(const TBenchRow& row);

using TFormat = std::string (*)(double);

// The game's figure against a baseline's: their medians and ratio, and after the runs the
// spread of both, when they were measured more than once.
TBenchRow Comparison(const std::string& figure, const TSamples& game, const std::string& baseline,
                     const TSamples& base, TFormat format, const std::string& runs);

// A time in seconds, in µs, ms or s, and a size in bytes, in MiB: to three significant figures.
std::string Duration(double seconds);
std::string Mebibytes(double bytes);
// To two decimals.
std::string Ratio(double value);
