#include "CellWords.h"

#include <array>

namespace {

// The columns of a Russian board, which leaves out Ё.
constexpr std::array<const char*, 8> ColumnLetters = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З"};

}  // namespace

std::string CellName(TCell cell) {
  return ColumnLetters.at(static_cast<std::size_t>(cell.Column - 1)) + std::to_string(cell.Row);
}

std::string ShownWord(TCellShown shown) {
  switch (shown) {
    case TCellShown::Ship:
      return "корабль";
    case TCellShown::Hit:
      return "попадание";
    case TCellShown::Miss:
      return "промах";
    case TCellShown::Water:
      break;
  }
  return "пусто";
}

std::string BoardName(TBoardSide side) { return side == TBoardSide::Left ? "Ваша доска" : "Доска компьютера"; }
