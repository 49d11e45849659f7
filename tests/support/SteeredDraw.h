#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "RandomDraw.h"

// A seeded uniform draw whose next values can be prescribed: queued values come first, then
// the generator takes over again. Lets a test steer the computer's shots onto chosen cells.
class TSteeredDraw {
public:
  explicit TSteeredDraw(unsigned seed) : Engine(seed) {}

  void Steer(std::int32_t column, std::int32_t row) {
    Queued.push_back(column - 1);
    Queued.push_back(row - 1);
  }

  std::size_t Draws() const { return Count; }

  TRandomDraw Draw() {
    return [this](std::int32_t bound) {
      ++Count;
      if (!Queued.empty()) {
        const std::int32_t value = Queued.front();
        Queued.pop_front();
        return value;
      }
      return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(Engine);
    };
  }

private:
  std::mt19937 Engine;
  std::deque<std::int32_t> Queued;
  std::size_t Count = 0;
};
