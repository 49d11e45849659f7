#include <gtest/gtest.h>

#include "CellWords.h"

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
