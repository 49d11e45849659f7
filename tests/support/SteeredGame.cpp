// The game as a player starts it, in a window of its own, with the computer's fleet drawn at
// random as ever, and its shots steered so that the screen-reader test knows who wins:
//   quorvale-steered-game misses   the computer fires at water while there is any: the player wins
//   quorvale-steered-game hits     the computer fires at the player's fleet first: the player loses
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

class TSteeredGame : public TForm1 {
public:
  TSteeredGame() : TForm1([this](std::int32_t bound) { return Draw(bound); }) {}

private:
  // The moves draw a cell column first, then row.
  std::int32_t Draw(std::int32_t bound) {
    if (Game.PlacingShips) return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(Engine);
    if (PendingRow) return *std::exchange(PendingRow, std::nullopt);
    const TCell target = Target();
    PendingRow = target.Row - 1;
    return target.Column - 1;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "hits") != 0 && std::strcmp(argv[1], "misses") != 0)) {
    std::fputs("usage: quorvale-steered-game hits|misses\n", stderr);
    return 2;
  }
  ComputerHits = std::strcmp(argv[1], "hits") == 0;
  TApplication application(argc, argv);
  Application->Initialize();
  Application->SetTitle(GameTitle);
  TSteeredGame* game = nullptr;
  Application->CreateForm(game);
  Form1 = game;
  Application->CreateForm(AboutBox);
  return Application->Run();
}
