// Lines up the rows that the benchmark programs printed (tab-separated, on standard input)
// under the column titles, as a Markdown table that reads as well in a terminal; marks each goal
// met or not, and after the table names the goals not met.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRow.h"

namespace {

using TCells = std::vector<std::string>;

constexpr std::size_t FigureColumn = 0;
constexpr std::size_t RatioColumn = 3;
constexpr std::size_t GoalColumn = 4;

// Columns are as wide as their text in characters, not bytes: units and dashes are UTF-8.
std::size_t Width(const std::string& text) {
  std::size_t characters = 0;
  for (const unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
  return characters;
}

TCells Split(const std::string& line) {
  TCells cells;
  std::istringstream fields(line);
  for (std::string field; std::getline(fields, field, '\t');) cells.push_back(field);
  cells.resize(ColumnTitles.size());
  return cells;
}

void PrintLine(const TCells& cells, const std::vector<std::size_t>& widths) {
  for (std::size_t column = 0; column < cells.size(); ++column)
    std::printf("| %s%*s ", cells[column].c_str(), static_cast<int>(widths[column] - Width(cells[column])), "");
  std::printf("|\n");
}

// A goal reads "≤ LIMIT". It is met when the ratio as the table shows it, to two decimals, is
// within the limit: what is read is what is judged.
bool Met(const std::string& ratio, const std::string& goal) {
  const std::string within = "≤ ";
  return goal.rfind(within, 0) == 0 && std::strtod(ratio.c_str(), nullptr) <= std::strtod(goal.c_str() + within.size(), nullptr);
}

}  // namespace

int main() {
  std::vector<TCells> rows{TCells(ColumnTitles.begin(), ColumnTitles.end())};
  for (std::string line; std::getline(std::cin, line);)
    if (!line.empty()) rows.push_back(Split(line));

  // A row that begins with spaces goes on from the figure of the row above it.
  std::vector<std::string> missed;
  int goals = 0;
  std::string figure;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    TCells& cells = rows[row];
    const std::string& name = cells[FigureColumn];
    const std::size_t start = name.find_first_not_of(' ');
    figure = start == 0 ? name : figure + " " + name.substr(start == std::string::npos ? name.size() : start);
    if (cells[GoalColumn].empty()) continue;
    ++goals;
    const bool met = Met(cells[RatioColumn], cells[GoalColumn]);
    if (!met) missed.push_back(figure + ": " + cells[RatioColumn] + ", goal " + cells[GoalColumn]);
    cells[GoalColumn] += met ? ", met" : ", not met";
  }

  std::vector<std::size_t> widths(ColumnTitles.size(), 3);
  for (const TCells& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      widths[column] = std::max(widths[column], Width(row[column]));
  PrintLine(rows.front(), widths);
  TCells rule;
  for (const std::size_t width : widths) rule.push_back(std::string(width, '-'));
  PrintLine(rule, widths);
  for (std::size_t row = 1; row < rows.size(); ++row) PrintLine(rows[row], widths);

  std::printf("\n%zu of %d goals met.\n", static_cast<std::size_t>(goals) - missed.size(), goals);
  for (const std::string& miss : missed) std::printf("Not met: %s.\n", miss.c_str());
  std::printf("The figures that depend on the machine are times, or ratios of times: compare them with\n"
              "figures measured on the same machine, at the same load.\n");
}
