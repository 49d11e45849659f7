// The game as a player starts it, in a window of its own, with the computer's shots steered so
// that the screen-reader tests know who wins, and its fleet drawn at random as ever or, for a
// test that knows every word the game will say, put on the diagonal:
//   quorvale-steered-game misses [diagonal]   the computer fires at water while there is any: the player wins
//   quorvale-steered-game hits [diagonal]     the computer fires at the player's fleet first: the player loses
// With diagonal the computer's ships lie on А1, Б2, В3 … down to the board's far corner. The
// browser's page takes the same words from its address: quorvale-steered-game.html?misses&diagonal.
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "Application.h"
#include "CellCodes.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

bool ComputerHits = false;
bool FleetOnDiagonal = false;

class TSteeredGame : public TForm1 {
public:
  TSteeredGame() : TForm1([this](std::int32_t bound) { return Draw(bound); }) {}

private:
  // The moves draw a cell column first, then row.
  std::int32_t Draw(std::int32_t bound) {
    if (PendingRow) return *std::exchange(PendingRow, std::nullopt);
    if (Game.PlacingShips) {
      if (!FleetOnDiagonal) return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(Engine);
      // Each ship on the diagonal cell after those placed already.
      const std::int32_t place = ShipsPlaced();
      PendingRow = place;
      return place;
    }
    const TCell target = Target();
    PendingRow = target.Row - 1;
    return target.Column - 1;
  }

  std::int32_t ShipsPlaced() const {
    std::int32_t ships = 0;
    for (std::int32_t row = 1; row <= Game.GridSize; ++row)
      for (std::int32_t column = 1; column <= Game.GridSize; ++column) ships += Game.ComputerBoard[{column, row}] == CellShip;
    return ships;
  }

  // The first cell not fired at yet, row by row, that holds a ship or not as chosen; any cell
  // not fired at once those are gone.
  TCell Target() const {
    std::optional<TCell> other;
    for (std::int32_t row = 1; row <= Game.GridSize; ++row)
      for (std::int32_t column = 1; column <= Game.GridSize; ++column) {
        const TCell cell{column, row};
        if (Game.ComputerShots[cell] != CellEmpty) continue;
        if ((Game.PlayerBoard[cell] == CellShip) == ComputerHits) return cell;
        if (!other) other = cell;
      }
    return other.value_or(TCell{1, 1});
  }

  std::mt19937 Engine{std::random_device{}()};
  std::optional<std::int32_t> PendingRow;
};

bool Is(const char* argument, const char* word) { return std::strcmp(argument, word) == 0; }

}  // namespace

int main(int argc, char** argv) {
  const bool shotsNamed = argc >= 2 && (Is(argv[1], "hits") || Is(argv[1], "misses"));
  if (!shotsNamed || argc > 3 || (argc == 3 && !Is(argv[2], "diagonal"))) {
    std::fputs("usage: quorvale-steered-game hits|misses [diagonal]\n", stderr);
    return 2;
  }
  ComputerHits = Is(argv[1], "hits");
  FleetOnDiagonal = argc == 3;
  TApplication application(argc, argv);
  Application->Initialize();
  Application->SetTitle(GameTitle);
  TSteeredGame* game = nullptr;
  Application->CreateForm(game);
  Form1 = game;
  Application->CreateForm(AboutBox);
  return Application->Run();
}
