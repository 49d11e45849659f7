#include "Player.h"

#include <QAction>
#include <vector>

#include "CellBox.h"
#include "QtNative.h"

namespace {

// How often, per press, the player abandons the game for a new one from the menu.
constexpr double NewGameChance = 1.0 / 300;
// How often, per shot with some cells marked already, the player fires at one of them again.
constexpr double RefusedChance = 0.1;

}  // namespace

TPlayer::TPlayer(TForm1& form, unsigned seed) : Form(form), Engine(seed) {}

bool TPlayer::ChoosesDifficulty() { return Form.Game.GridSize == 0 || Chance(NewGameChance); }

// As through the menu: the item's action runs the handler.
void TPlayer::ChooseDifficulty() {
  TMenuItem* const levels[] = {&Form.N7, &Form.N8, &Form.N9};
  TNative::Action(*levels[AnyIndex(3)]).trigger();
}

TPress TPlayer::NextPress() {
  if (Form.Game.PlacingShips) return {Centre(AnyCell(), TBoardSide::Left), TPressKind::Placement};
  std::vector<TCell> open;
  std::vector<TCell> marked;
  for (std::int32_t column = 1; column <= Form.Game.GridSize; ++column)
    for (std::int32_t row = 1; row <= Form.Game.GridSize; ++row) {
      const std::int32_t code = Form.Game.ComputerBoard[{column, row}];
      (code == CellHit || code == CellMiss ? marked : open).push_back({column, row});
    }
  // Before the last enemy ship is hit a cell is always open: the game ends with it.
  if (!marked.empty() && Chance(RefusedChance))
    return {Centre(marked[AnyIndex(static_cast<std::int32_t>(marked.size()))], TBoardSide::Right), TPressKind::Refused};
  return {Centre(open[AnyIndex(static_cast<std::int32_t>(open.size()))], TBoardSide::Right), TPressKind::Shot};
}

// A shot that wins, or whose reply loses, has started the next game's placement.
TPressKind TPlayer::Outcome(const TPress& press) const {
  return press.Kind == TPressKind::Shot && Form.Game.PlacingShips ? TPressKind::GameOver : press.Kind;
}

bool TPlayer::Chance(double probability) { return std::bernoulli_distribution(probability)(Engine); }

std::int32_t TPlayer::AnyIndex(std::int32_t count) {
  return std::uniform_int_distribution<std::int32_t>(0, count - 1)(Engine);
}

TCell TPlayer::AnyCell() { return {AnyIndex(Form.Game.GridSize) + 1, AnyIndex(Form.Game.GridSize) + 1}; }

QPoint TPlayer::Centre(TCell cell, TBoardSide side) const {
  const TCellBox box = CellBox(Form.Geometry, side, cell);
  return {static_cast<int>(box.Left + (box.Right - box.Left) / 2), static_cast<int>(box.Top + (box.Bottom - box.Top) / 2)};
}
