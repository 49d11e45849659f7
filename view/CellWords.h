#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "BoardGeometry.h"
#include "CellShown.h"

// What the boards say to a player who hears them: the Russian way of naming cells and what
// each cell shows.

// The column's letter and the row's number: «А1» is the top-left cell, «В2» the third column's
// second row. @pre 1 <= cell.Column <= 8
std::string CellName(TCell cell);

// «пусто», «корабль», «попадание» or «промах»: what a cell shows, in a word.
std::string ShownWord(TCellShown shown);

// «Ваша доска» on the left, «Доска компьютера» on the right.
std::string BoardName(TBoardSide side);
