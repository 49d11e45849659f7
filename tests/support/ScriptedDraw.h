#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>

#include "RandomDraw.h"

// A random draw that gives prescribed values in order, for forcing particular paths. A draw
// outside its bound fails the test. Made without a seed, a draw past the end of the script fails
// the test too; made with one, a seeded uniform generator takes over once the script is used up,
// which lets a whole game run while a test steers the computer's shots onto chosen cells.
class TScriptedDraw {
public:
  TScriptedDraw() = default;
  TScriptedDraw(std::initializer_list<std::int32_t> values) : Values(values) {}
  explicit TScriptedDraw(unsigned seed) : Engine(std::in_place, seed) {}

  void Append(std::int32_t value) { Values.push_back(value); }
  // Appends a position as the moves draw it: column first, then row, both 1-based.
  void AppendCell(std::int32_t column, std::int32_t row) {
    Append(column - 1);
    Append(row - 1);
  }

  // @pre this object outlives the draw
  TRandomDraw Draw();

  std::size_t Remaining() const { return Values.size(); }
  // How many values have been drawn, scripted or not.
  std::size_t Used() const { return UsedCount; }

private:
  std::deque<std::int32_t> Values;
  std::optional<std::mt19937> Engine;
  std::size_t UsedCount = 0;
};
