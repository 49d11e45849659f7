// Lines up the rows that the benchmark programs printed (tab-separated, on standard input)
// under the column titles, as a Markdown table that reads as well in a terminal.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRow.h"

namespace {

using TCells = std::vector<std::string>;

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

}  // namespace

int main() {
  std::vector<TCells> rows{TCells(ColumnTitles.begin(), ColumnTitles.end())};
  for (std::string line; std::getline(std::cin, line);)
    if (!line.empty()) rows.push_back(Split(line));
  std::vector<std::size_t> widths(ColumnTitles.size(), 3);
  for (const TCells& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      widths[column] = std::max(widths[column], Width(row[column]));

  PrintLine(rows.front(), widths);
  TCells rule;
  for (const std::size_t width : widths) rule.push_back(std::string(width, '-'));
  PrintLine(rule, widths);
  for (std::size_t row = 1; row < rows.size(); ++row) PrintLine(rows[row], widths);
}
