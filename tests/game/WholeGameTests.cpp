#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "CellsHolding.h"
#include "GameInvariants.h"
#include "Moves.h"

namespace {

struct Level {
  std::int32_t GridSize;
  unsigned Seed;
};

class WholeGame : public ::testing::TestWithParam<Level> {
protected:
  WholeGame() : Engine(GetParam().Seed) {}

  TRandomDraw UniformDraw() {
    return [this](std::int32_t bound) { return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(Engine); };
  }

  void ExpectConsistent(const char* after) {
    ASSERT_EQ(GameInvariantBreaches(State), "") << "after " << after;
  }

  // A new game with a random computer fleet and a random player fleet, up to the battle.
  void PlayPlacement() {
    State.GridSize = GetParam().GridSize;
    ClearBoards(State);
    BeginPlacement(State);
    PlaceComputerFleet(State, UniformDraw());
    ExpectConsistent("the computer's placement");
    const TRandomDraw draw = UniformDraw();
    while (!PlacementComplete(State)) {
      PlacePlayerShip(State, {draw(State.GridSize) + 1, draw(State.GridSize) + 1});
      ExpectConsistent("a placement click");
    }
    State.PlacingShips = false;
    ExpectConsistent("the end of placement");
  }

  std::mt19937 Engine;
  TGameState State;
};

// The player aims at the computer's ships and so wins before the computer, firing at random,
// can have hit all of the player's.
TEST_P(WholeGame, ThePlayerWins) {
  PlayPlacement();
  const std::vector<TCell> targets = CellsHolding(State, State.ComputerBoard, CellShip);
  TPlayerShot shot = TPlayerShot::Refused;
  for (const TCell cell : targets) {
    shot = FirePlayerShot(State, cell);
    ExpectConsistent("a player's shot");
    if (shot == TPlayerShot::Win) break;
    ASSERT_EQ(shot, TPlayerShot::Hit);
    const TComputerShot reply = FireComputerShot(State, UniformDraw()).Outcome;
    ExpectConsistent("a computer's shot");
    ASSERT_NE(reply, TComputerShot::Loss);
  }
  EXPECT_EQ(shot, TPlayerShot::Win);
  EXPECT_EQ(State.PlayerHits, State.GridSize);
  EXPECT_LT(State.ComputerHits, State.GridSize);
}

// The player fires only at water while the computer's draws are steered onto the player's
// ships, one per turn: the computer sinks the fleet in GridSize shots.
TEST_P(WholeGame, ThePlayerLoses) {
  PlayPlacement();
  const std::vector<TCell> water = CellsHolding(State, State.ComputerBoard, CellEmpty);
  const std::vector<TCell> fleet = CellsHolding(State, State.PlayerBoard, CellShip);
  std::vector<std::int32_t> steered;
  for (const TCell cell : fleet) {
    steered.push_back(cell.Column - 1);
    steered.push_back(cell.Row - 1);
  }
  std::size_t next = 0;
  const TRandomDraw steeredDraw = [&](std::int32_t) { return steered.at(next++); };

  TComputerShot reply = TComputerShot::Refused;
  for (const TCell cell : water) {
    ASSERT_EQ(FirePlayerShot(State, cell), TPlayerShot::Miss);
    ExpectConsistent("a player's shot");
    reply = FireComputerShot(State, steeredDraw).Outcome;
    ExpectConsistent("a computer's shot");
    if (reply == TComputerShot::Loss) break;
    ASSERT_EQ(reply, TComputerShot::Hit);
  }
  EXPECT_EQ(reply, TComputerShot::Loss);
  EXPECT_EQ(State.ComputerHits, State.GridSize);
  EXPECT_EQ(State.PlayerHits, 0);
}

// Both sides fire at random until one wins; the game always ends, and never in both at once.
TEST_P(WholeGame, ARandomBattleEndsInExactlyOneResult) {
  for (int game = 0; game < 20; ++game) {
    PlayPlacement();
    const TRandomDraw draw = UniformDraw();
    bool over = false;
    for (int turn = 0; turn < 10000 && !over; ++turn) {
      const TPlayerShot shot = FirePlayerShot(State, {draw(State.GridSize) + 1, draw(State.GridSize) + 1});
      ExpectConsistent("a player's shot");
      if (shot == TPlayerShot::Refused) continue;
      if (shot == TPlayerShot::Win) {
        over = true;
        EXPECT_LT(State.ComputerHits, State.GridSize);
        break;
      }
      over = FireComputerShot(State, UniformDraw()).Outcome == TComputerShot::Loss;
      ExpectConsistent("a computer's shot");
      if (over) {
        EXPECT_LT(State.PlayerHits, State.GridSize);
      }
    }
    EXPECT_TRUE(over) << "game " << game;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame,
                         ::testing::Values(Level{GridSizeEasy, 11}, Level{GridSizeNormal, 22}, Level{GridSizeHard, 33}),
                         [](const ::testing::TestParamInfo<Level>& info) {
                           return "Grid" + std::to_string(info.param.GridSize);
                         });

}  // namespace
