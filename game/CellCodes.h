#pragma once

#include <cstdint>

// What a board cell holds. A ship is 8, not 1: the value 1 belongs to ComputerShots alone,
// and every test of a cell compares against these exact values.
constexpr std::int32_t CellEmpty = 0;
constexpr std::int32_t CellFired = 1;
constexpr std::int32_t CellHit = 2;
constexpr std::int32_t CellMiss = 3;
constexpr std::int32_t CellShip = 8;
