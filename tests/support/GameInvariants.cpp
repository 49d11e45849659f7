/*
 * Tests a game record against the rules that tie its three boards to its counters, writing a line
 * of text for each breach into one stream that the helpers share. A record with GridSize 0 is
 * taken as one from before the first game and needs only empty boards. Otherwise the cells outside
 * the grid and the codes are checked first; then ships and marks are counted and compared with the
 * counters, by different rules in placement and in battle.
 */
#include "GameInvariants.h"

#include <sstream>

namespace {

// How many cells of the grid in play hold the code.
int CountInGrid(const TGameState& state, const TBoard& board, std::int32_t code) {
  int count = 0;
  for (std::int32_t column = 1; column <= state.GridSize; ++column)
    for (std::int32_t row = 1; row <= state.GridSize; ++row)
      if (board[{column, row}] == code) ++count;
  return count;
}

// Scans the full Side by Side board, because CountInGrid stops at GridSize and would never see a
// stray mark further out, such as one at {5, 1} in a 4 x 4 game.
void CheckOutsideGridEmpty(const TGameState& state, const TBoard& board, const char* name,
                           std::ostringstream& out) {
  for (std::int32_t column = 1; column <= TBoard::Side; ++column)
    for (std::int32_t row = 1; row <= TBoard::Side; ++row)
      if (!state.InGrid({column, row}) && board[{column, row}] != CellEmpty)
        out << name << " [" << column << ", " << row << "] outside the grid holds " << board[{column, row}] << "\n";
}

// The two kinds of board have separate sets of codes: CellFired is foreign to a fleet board, while
// ships, hits and misses are foreign to the shots board.
void CheckCodes(const TBoard& board, const char* name, bool shotsBoard, std::ostringstream& out) {
  for (std::int32_t column = 1; column <= TBoard::Side; ++column)
    for (std::int32_t row = 1; row <= TBoard::Side; ++row) {
      const std::int32_t code = board[{column, row}];
      const bool allowed = shotsBoard ? (code == CellEmpty || code == CellFired)
                                      : (code == CellEmpty || code == CellHit || code == CellMiss || code == CellShip);
      if (!allowed) out << name << " [" << column << ", " << row << "] holds the foreign code " << code << "\n";
    }
}

}  // namespace

std::string GameInvariantBreaches(const TGameState& state) {
  std::ostringstream out;
  if (state.GridSize == 0) {
    if (state.ComputerBoard.Count(CellEmpty) != TBoard::Side * TBoard::Side ||
        state.PlayerBoard.Count(CellEmpty) != TBoard::Side * TBoard::Side ||
        state.ComputerShots.Count(CellEmpty) != TBoard::Side * TBoard::Side)
      out << "a board is marked before the first game\n";
    return out.str();
  }
  CheckOutsideGridEmpty(state, state.ComputerBoard, "ComputerBoard", out);
  CheckOutsideGridEmpty(state, state.PlayerBoard, "PlayerBoard", out);
  CheckOutsideGridEmpty(state, state.ComputerShots, "ComputerShots", out);
  CheckCodes(state.ComputerBoard, "ComputerBoard", false, out);
  CheckCodes(state.PlayerBoard, "PlayerBoard", false, out);
  CheckCodes(state.ComputerShots, "ComputerShots", true, out);

  const int computerShips = CountInGrid(state, state.ComputerBoard, CellShip);
  const int computerHit = CountInGrid(state, state.ComputerBoard, CellHit);
  const int playerShips = CountInGrid(state, state.PlayerBoard, CellShip);
  const int playerHit = CountInGrid(state, state.PlayerBoard, CellHit);
  const int playerMissed = CountInGrid(state, state.PlayerBoard, CellMiss);

  // A fleet has GridSize ships, so no counter can pass that number: in a 4 x 4 game each stays
  // within 0 to 4.
  for (const std::int32_t counter : {state.PlayerShipsPlaced, state.PlayerHits, state.ComputerHits})
    if (counter < 0 || counter > state.GridSize) out << "a counter is out of 0..GridSize: " << counter << "\n";

  if (state.PlacingShips) {
    // The computer's fleet must be complete throughout placement, while the player's grows ship by
    // ship and is held against its counter.
    if (computerShips != state.GridSize) out << "the computer has " << computerShips << " ships in placement\n";
    if (playerShips != state.PlayerShipsPlaced)
      out << "PlayerBoard holds " << playerShips << " ships, PlayerShipsPlaced is " << state.PlayerShipsPlaced << "\n";
    // None of these counts can be negative, so the sum is 0 only when every one of them is.
    if (computerHit + playerHit + playerMissed + CountInGrid(state, state.ComputerBoard, CellMiss) +
            CountInGrid(state, state.ComputerShots, CellFired) != 0)
      out << "a shot is marked during placement\n";
  } else {
    if (computerHit != state.PlayerHits)
      out << "ComputerBoard shows " << computerHit << " hits, PlayerHits is " << state.PlayerHits << "\n";
    if (playerHit != state.ComputerHits)
      out << "PlayerBoard shows " << playerHit << " hits, ComputerHits is " << state.ComputerHits << "\n";
    // A ship that is hit changes its code from CellShip to CellHit, so the two counts still add up
    // to the fleet: 3 ships and 1 hit make 4.
    if (computerShips + computerHit != state.GridSize) out << "the computer's fleet is not GridSize ships\n";
    if (playerShips + playerHit != state.GridSize) out << "the player's fleet is not GridSize ships\n";
    for (std::int32_t column = 1; column <= state.GridSize; ++column)
      for (std::int32_t row = 1; row <= state.GridSize; ++row) {
        const std::int32_t code = state.PlayerBoard[{column, row}];
        // This test and the next make PlayerBoard and ComputerShots agree cell by cell in both
        // directions. The totals above cannot show that, as no counter records the misses.
        if ((code == CellHit || code == CellMiss) && state.ComputerShots[{column, row}] != CellFired)
          out << "PlayerBoard [" << column << ", " << row << "] is marked but was never fired at\n";
        if (state.ComputerShots[{column, row}] == CellFired && code != CellHit && code != CellMiss)
          out << "the computer fired at [" << column << ", " << row << "] but PlayerBoard shows no mark\n";
      }
  }
  return out.str();
}
