#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "BoardGeometry.h"
#include "CellShown.h"

// What the boards say to a player who hears them: the Russian way of naming cells, what each
// cell shows and what each press did. A speech synthesizer reads punctuation out, so nothing
// here holds a colon, a dash or any other sign but a comma or a full stop between the parts.

// The column's letter and the row's number: «А1» is the top-left cell, «В2» the third column's
// second row. @pre 1 <= cell.Column <= 8
std::string CellName(TCell cell);

// «пусто», «корабль», «попадание» or «промах»: what a cell shows, in a word.
std::string ShownWord(TCellShown shown);

// «Ваша доска» on the left, «Доска компьютера» on the right.
std::string BoardName(TBoardSide side);

// The cells' one action: «Нажать».
std::string PressWord();

// Each a sentence, its full stop included.
// A ship placed or a shot of the player's, as the cell now shows: «В2, промах.»
std::string MoveWords(TCell cell, TCellShown shown);
// The computer's shot at the player's board: «Компьютер, Б3, попадание.»
std::string ComputerMoveWords(TCell cell, TCellShown shown);
// Every draw of the computer fell on a cell it had fired at.
std::string ComputerSkipsWords();
// The ships still to place: «Осталось 3 корабля.», none left: «Все корабли расставлены.»
std::string ShipsLeftWords(std::int32_t left);

// Why a press changed nothing.
// The cell was pressed before: «А1, уже корабль.», «В2, уже промах.»
std::string AlreadyWords(TCell cell, TCellShown shown);
// The computer's board during the placement.
std::string PlaceFirstWords();
// The player's own board during the battle.
std::string FireAtComputerWords();

// Both fleets in sum: «Кораблей расставлено 2 из 4.» during the placement, and during the
// battle «Ваших попаданий 2 из 4. Попаданий компьютера 1 из 4.»
std::string PlacedSumWords(std::int32_t placed, std::int32_t fleet);
std::string HitsSumWords(std::int32_t playerHits, std::int32_t computerHits, std::int32_t fleet);
