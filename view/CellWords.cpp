/*
 * Turns cells, cell codes and board sides into the Russian words for them.
 */
#include "CellWords.h"

#include <array>

#include "CellCodes.h"

namespace {

// The columns of a Russian board, which leaves out Ё.
constexpr std::array<const char*, 8> ColumnLetters = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З"};

}  // namespace

std::string CellName(TCell cell) {
  // Columns count from 1 but the table from 0; a column outside 1 to 8 makes at() throw
  // std::out_of_range.
  return ColumnLetters.at(static_cast<std::size_t>(cell.Column - 1)) + std::to_string(cell.Row);
}

std::string ShownState(TBoardSide side, std::int32_t code) {
  switch (code) {
    case CellShip:
      return side == TBoardSide::Left ? "корабль" : "пусто";
    case CellHit:
      return "попадание";
    case CellMiss:
      return "промах";
    // Any code not listed above reads as an empty cell.
    default:
      return "пусто";
  }
}

std::string BoardName(TBoardSide side) { return side == TBoardSide::Left ? "Ваша доска" : "Доска компьютера"; }
