/*
 * A linear scan for exact matches, so a ship already hit no longer counts as CellShip.
 */
#include "Board.h"

#include <algorithm>

std::int32_t TBoard::Count(std::int32_t code) const {
  return static_cast<std::int32_t>(std::count(Cells.begin(), Cells.end(), code));
}
