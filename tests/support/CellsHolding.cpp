/*
 * Collects the matching cells in a scan with 1-based coordinates, rows innermost, so {1, 2} comes
 * before {2, 1}.
 */
#include "CellsHolding.h"

std::vector<TCell> CellsHolding(const TGameState& state, const TBoard& board, std::int32_t code) {
  std::vector<TCell> cells;
  for (std::int32_t column = 1; column <= state.GridSize; ++column)
    for (std::int32_t row = 1; row <= state.GridSize; ++row)
      if (board[{column, row}] == code) cells.push_back({column, row});
  return cells;
}
