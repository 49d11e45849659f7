/*
 * Pins the exact Russian sentences and cell names that the view code builds for being read aloud.
 * Tables of inputs and expected texts cover names and counts, single calls cover the longer
 * sentences, and the last test scans a sample of the texts for signs that must not occur in them.
 */
#include <gtest/gtest.h>

#include "CellWords.h"

// The column comes first in the cell and picks a Cyrillic letter, so {2, 3} is Б3 and {3, 2} is
// В2. The letters run А to З without Ё, which makes column 7 Ж. А, В and Е look like Latin letters
// but differ in bytes, and the comparison would fail on a Latin one.
TEST(CellWords, NamesCellsByColumnLetterAndRowNumber) {
  const struct {
    TCell Cell;
    const char* Name;
  } cases[] = {
      {{1, 1}, "А1"}, {{2, 3}, "Б3"}, {{3, 2}, "В2"}, {{4, 4}, "Г4"},
      {{5, 1}, "Д1"}, {{6, 6}, "Е6"}, {{7, 2}, "Ж2"}, {{8, 8}, "З8"},
  };
  for (const auto& c : cases) EXPECT_EQ(CellName(c.Cell), c.Name) << c.Cell.Column << ", " << c.Cell.Row;
}

TEST(CellWords, SayWhatACellShowsInAWord) {
  EXPECT_EQ(ShownWord(TCellShown::Water), "пусто");
  EXPECT_EQ(ShownWord(TCellShown::Ship), "корабль");
  EXPECT_EQ(ShownWord(TCellShown::Hit), "попадание");
  EXPECT_EQ(ShownWord(TCellShown::Miss), "промах");
}

TEST(CellWords, NamesTheBoards) {
  EXPECT_EQ(BoardName(TBoardSide::Left), "Ваша доска");
  EXPECT_EQ(BoardName(TBoardSide::Right), "Доска компьютера");
}

// Russian changes both noun and verb with the number: 1 takes "Остался" and "корабль", 2 to 4 take
// "корабля", 5 and 7 take "кораблей". Zero has a sentence of its own.
TEST(CellWords, CountTheShipsLeftInRussian) {
  const struct {
    std::int32_t Left;
    const char* Said;
  } cases[] = {
      {7, "Осталось 7 кораблей."}, {5, "Осталось 5 кораблей."}, {4, "Осталось 4 корабля."},
      {2, "Осталось 2 корабля."},  {1, "Остался 1 корабль."},   {0, "Все корабли расставлены."},
  };
  for (const auto& c : cases) EXPECT_EQ(ShipsLeftWords(c.Left), c.Said) << c.Left;
}

TEST(CellWords, SayEachMoveAndEachRefusalInASentence) {
  EXPECT_EQ(MoveWords({3, 2}, TCellShown::Miss), "В2, промах.");
  EXPECT_EQ(ComputerMoveWords({2, 3}, TCellShown::Hit), "Компьютер, Б3, попадание.");
  EXPECT_EQ(AlreadyWords({1, 1}, TCellShown::Ship), "А1, уже корабль.");
  EXPECT_EQ(PlacedSumWords(0, 6), "Кораблей расставлено 0 из 6.");
  EXPECT_EQ(HitsSumWords(8, 7, 8), "Ваших попаданий 8 из 8. Попаданий компьютера 7 из 8.");
}

// A speech synthesizer reads a colon, a dash or a bracket out by its name; a comma and a full
// stop it reads as pauses.
TEST(CellWords, HoldNoSignASynthesizerWouldReadOut) {
  const std::string said[] = {
      BoardName(TBoardSide::Left),
      BoardName(TBoardSide::Right),
      PressWord(),
      CellName({8, 8}) + ", " + ShownWord(TCellShown::Water),
      MoveWords({1, 1}, TCellShown::Ship) + " " + ShipsLeftWords(3),
      ComputerMoveWords({4, 4}, TCellShown::Miss),
      ComputerSkipsWords(),
      AlreadyWords({2, 2}, TCellShown::Hit),
      PlaceFirstWords(),
      FireAtComputerWords(),
      PlacedSumWords(2, 4),
      HitsSumWords(1, 2, 4),
  };
  // These signs are single ASCII bytes, which never occur inside a Cyrillic letter in UTF-8, so a
  // byte search gives no false match.
  for (const std::string& text : said)
    for (const char sign : std::string(":;-!?()[]\"'/*&#")) EXPECT_EQ(text.find(sign), std::string::npos) << text;
  for (const std::string& text : said) {
    // The dashes take several bytes in UTF-8, so they are searched for as strings and not in the
    // loop over single characters.
    EXPECT_EQ(text.find("—"), std::string::npos) << text;
    EXPECT_EQ(text.find("–"), std::string::npos) << text;
  }
}
