/*
 * Turns a game record into text: one line on the phase and score, then the three boards side by
 * side, one character a cell.
 */
#include "RecordText.h"

#include <iomanip>
#include <sstream>

namespace {

char Symbol(std::int32_t code) {
  switch (code) {
    case CellEmpty: return '.';
    case CellShip: return '#';
    case CellHit: return 'X';
    case CellMiss: return 'o';
    case CellFired: return '*';
    default: return '?';
  }
}

std::string Row(const TBoard& board, std::int32_t row) {
  std::string text;
  // Goes over the board's full side and not just the grid in play, so a code outside the grid
  // shows up too.
  for (std::int32_t column = 1; column <= TBoard::Side; ++column) text += Symbol(board[{column, row}]);
  return text;
}

}  // namespace

std::string PhaseText(const TGameState& state) {
  std::ostringstream out;
  if (state.GridSize == 0) return "before the first game";
  out << (state.PlacingShips ? "during the placement" : "during the battle") << " of a " << state.GridSize << " × " << state.GridSize
      << " game, " << state.PlayerShipsPlaced << " of its ships placed, the player has hit " << state.PlayerHits
      << ", the computer " << state.ComputerHits;
  return out.str();
}

std::string RecordText(const TGameState& state) {
  std::ostringstream out;
  out << PhaseText(state) << "\n" << std::left;
  // std::left set above stays in force, while std::setw holds for one item only and is repeated
  // for each padded column.
  out << "  " << std::setw(15) << "ComputerBoard" << std::setw(15) << "PlayerBoard" << "ComputerShots\n";
  for (std::int32_t row = 1; row <= TBoard::Side; ++row)
    out << "  " << std::setw(15) << Row(state.ComputerBoard, row) << std::setw(15) << Row(state.PlayerBoard, row)
        << Row(state.ComputerShots, row) << "\n";
  return out.str();
}
