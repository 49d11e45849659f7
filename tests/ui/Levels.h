#pragma once

#include <cstdint>
#include <ostream>

#include "GameState.h"
#include "Unit1.h"

// The three difficulty levels, each with its menu item, for tests that play them all.
struct LevelCase {
  const char* Name;
  TMenuItem TForm1::*Item;
  std::int32_t GridSize;
};

inline void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.Name; }

inline const LevelCase Levels[] = {
    {"Easy", &TForm1::N7, GridSizeEasy},
    {"Normal", &TForm1::N8, GridSizeNormal},
    {"Hard", &TForm1::N9, GridSizeHard},
};
