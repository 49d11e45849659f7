/*
 * Composes the Russian phrases for cells, moves and scores from a few shared pieces: a cell's
 * name, the word for what it shows, and a count agreed with its noun. Longer sentences wrap
 * shorter ones, so a change to a piece reaches the sentences built on it.
 */
#include "CellWords.h"

#include <array>

namespace {

// The columns of a Russian board, which leaves out Ё.
constexpr std::array<const char*, 8> ColumnLetters = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З"};

std::string OutOf(std::int32_t count, std::int32_t fleet) {
  return std::to_string(count) + " из " + std::to_string(fleet);
}

// Russian counts a noun in three forms: 1, 21 … корабль; 2 to 4, 22 … корабля; 5 to 20 … кораблей.
enum class TCountForm { One, Few, Many };

// The tens digit is tested because 11 to 14 take the many form despite their last digit: 12 has
// tens 1, so Many, while 22 has tens 2 and units 2, so Few. Expects a count of 0 or more, since a
// negative one leaves negative remainders.
TCountForm CountForm(std::int32_t count) {
  const std::int32_t tens = count % 100 / 10;
  const std::int32_t units = count % 10;
  if (tens == 1 || units == 0 || units >= 5) return TCountForm::Many;
  return units == 1 ? TCountForm::One : TCountForm::Few;
}

}  // namespace

std::string CellName(TCell cell) {
  // Column 0 wraps to a huge index, so at() throws std::out_of_range for it as it does for 9; the
  // row is not checked.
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

std::string PressWord() { return "Нажать"; }

std::string MoveWords(TCell cell, TCellShown shown) { return CellName(cell) + ", " + ShownWord(shown) + "."; }

std::string ComputerMoveWords(TCell cell, TCellShown shown) { return "Компьютер, " + MoveWords(cell, shown); }

std::string ComputerSkipsWords() { return "Компьютер пропускает ход."; }

std::string ShipsLeftWords(std::int32_t left) {
  // Returning here also keeps zero and negative counts away from CountForm.
  if (left <= 0) return "Все корабли расставлены.";
  const std::string count = std::to_string(left);
  switch (CountForm(left)) {
    case TCountForm::One:
      return "Остался " + count + " корабль.";
    case TCountForm::Few:
      return "Осталось " + count + " корабля.";
    case TCountForm::Many:
      break;
  }
  return "Осталось " + count + " кораблей.";
}

std::string AlreadyWords(TCell cell, TCellShown shown) { return CellName(cell) + ", уже " + ShownWord(shown) + "."; }

std::string PlaceFirstWords() { return "Сначала расставьте корабли."; }

std::string FireAtComputerWords() { return "Стреляйте по доске компьютера."; }

std::string PlacedSumWords(std::int32_t placed, std::int32_t fleet) {
  // The noun stands before the numbers, so it needs no CountForm.
  return "Кораблей расставлено " + OutOf(placed, fleet) + ".";
}

std::string HitsSumWords(std::int32_t playerHits, std::int32_t computerHits, std::int32_t fleet) {
  return "Ваших попаданий " + OutOf(playerHits, fleet) + ". Попаданий компьютера " + OutOf(computerHits, fleet) + ".";
}
