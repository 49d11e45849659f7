#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "RandomDraw.h"

// A random draw that gives prescribed values in order, for forcing particular paths. Records
// every bound it was asked with; a draw past the end of the script, or a value outside the
// bound, fails the test.
class TScriptedDraw {
public:
  TScriptedDraw() = default;
  TScriptedDraw(std::initializer_list<std::int32_t> values) : Values(values) {}

  void Append(std::int32_t value) { Values.push_back(value); }
  // Appends a position as the moves draw it: column first, then row, both 1-based.
  void AppendCell(std::int32_t column, std::int32_t row) {
    Append(column - 1);
    Append(row - 1);
  }

  TRandomDraw Draw();

  std::size_t Remaining() const { return Values.size(); }
  std::size_t Used() const { return UsedCount; }

private:
  std::deque<std::int32_t> Values;
  std::size_t UsedCount = 0;
};
