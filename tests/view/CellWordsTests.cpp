/*
 * Pins the Russian texts by which cells, their marks and the boards are named. Each test compares
 * what a function of CellWords.h returns with the exact words expected.
 */
#include <gtest/gtest.h>

#include "CellCodes.h"
#include "CellWords.h"

// The column comes first in TCell, so {2, 3} is Б3. The letters are Cyrillic and follow the
// alphabet without Ё, which makes Ж the seventh column.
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

// The same code can read differently on each board: a ship is named on the left one only.
TEST(CellWords, SaysWhatEachBoardDraws) {
  const struct {
    TBoardSide Side;
    std::int32_t Code;
    const char* State;
  } cases[] = {
      {TBoardSide::Left, CellEmpty, "пусто"},      {TBoardSide::Left, CellShip, "корабль"},
      {TBoardSide::Left, CellHit, "попадание"},    {TBoardSide::Left, CellMiss, "промах"},
      {TBoardSide::Right, CellEmpty, "пусто"},     {TBoardSide::Right, CellShip, "пусто"},  // hidden fleet
      {TBoardSide::Right, CellHit, "попадание"},   {TBoardSide::Right, CellMiss, "промах"},
      {TBoardSide::Left, CellFired, "пусто"},  // the computer's record, never on a board
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownState(c.Side, c.Code), c.State) << (c.Side == TBoardSide::Left ? "left " : "right ") << c.Code;
}

TEST(CellWords, NamesTheBoards) {
  EXPECT_EQ(BoardName(TBoardSide::Left), "Ваша доска");
  EXPECT_EQ(BoardName(TBoardSide::Right), "Доска компьютера");
}
