/*
 * Formats measured figures as text, builds a comparison row from two sets of samples, and writes
 * rows as tab-separated lines.
 */
#include "BenchRow.h"

#include <cstdio>

namespace {

// Three significant figures, enough for figures that vary by more than a percent run to run.
std::string Significant(double value, const char* unit) {
  char text[64];
  // Decimals shrink as the value grows: 5.678 gives 5.68, 56.78 gives 56.8 and 567.8 gives 568.
  std::snprintf(text, sizeof text, "%.*f %s", value < 10 ? 2 : value < 100 ? 1 : 0, value, unit);
  return text;
}

}  // namespace

void PrintRow(const TBenchRow& row) {
  // The table program splits at tabs and takes fields by position, so no field may hold a tab or
  // line break.
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\n", row.Figure.c_str(), row.Program.c_str(), row.Baseline.c_str(),
              row.Ratio.c_str(), row.Goal.c_str(), row.Runs.c_str(), row.Machine.c_str());
  std::fflush(stdout);
}

TBenchRow Comparison(const std::string& figure, const TSamples& game, const std::string& baseline,
                     const TSamples& base, TFormat format, const std::string& runs) {
  // Both sets need a sample for their medians. The last field is "yes" only for Duration itself;
  // another formatter of times would give "no".
  TBenchRow row{figure, format(game.Median()), baseline + " " + format(base.Median()),
                Ratio(game.Median() / base.Median()), "", runs, format == Duration ? "yes" : "no"};
  if (game.Count() > 1 && base.Count() > 1)
    row.Runs += ", " + format(game.Min()) + "–" + format(game.Max()) + " / " + format(base.Min()) + "–" +
                format(base.Max());
  return row;
}

std::string Duration(double seconds) {
  if (seconds < 1e-3) return Significant(seconds * 1e6, "µs");
  if (seconds < 1) return Significant(seconds * 1e3, "ms");
  return Significant(seconds, "s");
}

std::string Mebibytes(double bytes) { return Significant(bytes / (1024.0 * 1024.0), "MiB"); }

std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}
