#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "BoardGeometry.h"

// What the boards say to a player who hears them: the Russian way of naming cells and what
// each cell shows.

// The column's letter and the row's number: «А1» is the top-left cell, «В2» the third column's
// second row. @pre 1 <= cell.Column <= 8
std::string CellName(TCell cell);

// «пусто», «корабль», «попадание» or «промах», as the board of that side draws the cell's code.
// The computer's board draws no ship that has not been hit, and so names none.
std::string ShownState(TBoardSide side, std::int32_t code);

// «Ваша доска» on the left, «Доска компьютера» on the right.
std::string BoardName(TBoardSide side);
