/*
 * Plays through the real main window by pressing cells and choosing menu items, then compares the
 * game record and the recorded messages with the expected ones. The parameterised tests play a
 * game to a win and to a loss for each entry of Levels; the others cover single situations such as
 * a refused shot, a double click or a change of level. The outcomes can be foreseen because the
 * tests read the computer's ships from the record and queue its shots in Draw. Such shots must be
 * queued after the game has started and before the press that the computer answers.
 */
#include "GameInvariants.h"
#include "GameMessages.h"
#include "GameWindowFixture.h"
#include "Levels.h"

namespace {

class WholeGameThroughTheWindow : public GameWindowFixture, public ::testing::WithParamInterface<LevelCase> {
protected:
  // The parameter holds a pointer to a member of the form, so each test resolves it against its
  // own Form.
  TMenuItem& Item() { return Form.*(GetParam().Item); }

  void StartAndPlace() {
    Choose(Item());
    ASSERT_EQ(Form.Game.GridSize, GetParam().GridSize);
    ASSERT_EQ(Messages, std::vector<std::string>{PlaceShipsMessage});
    PlaceFleetOnTopRow();
    // The last of the GridSize presses completes the fleet, which ends the placement and brings
    // this message.
    ASSERT_EQ(Messages.back(), OpenFireMessage);
    ASSERT_FALSE(Form.Game.PlacingShips);
    ASSERT_EQ(Form.Image1.Cursor(), crCross);
  }

  // After the end of a game the next one is in placement at the same level.
  void ExpectNextGameAtTheSameLevel() {
    EXPECT_EQ(Form.Game.GridSize, GetParam().GridSize);
    EXPECT_TRUE(Item().Checked());
    // The press that ended the last game has already led into the next one, so no menu choice is
    // needed before these checks.
    EXPECT_TRUE(Form.Game.PlacingShips);
    EXPECT_EQ(Form.Game.PlayerShipsPlaced, 0);
    EXPECT_EQ(Form.Game.PlayerHits, 0);
    EXPECT_EQ(Form.Game.ComputerHits, 0);
    EXPECT_EQ(Form.Game.ComputerBoard.Count(CellShip), GetParam().GridSize);
    EXPECT_EQ(Form.Image1.Cursor(), crHandPoint);
    EXPECT_EQ(GameInvariantBreaches(Form.Game), "");
  }
};

TEST_P(WholeGameThroughTheWindow, AimingAtTheComputersShipsWins) {
  StartAndPlace();
  // The list is taken before the first shot, because each hit changes the code of a cell on the
  // board it was read from.
  const std::vector<TCell> targets = ComputerCells(CellShip);
  for (const TCell cell : targets) {
    PressRightCell(cell.Column, cell.Row);
    // After the last shot this checks the next game's record, already in placement, rather than
    // the finished battle.
    ASSERT_EQ(GameInvariantBreaches(Form.Game), "");
  }
  const std::vector<std::string> expected = {PlaceShipsMessage, OpenFireMessage, PlayerWonMessage, PlaceShipsMessage};
  EXPECT_EQ(Messages, expected);
  ExpectNextGameAtTheSameLevel();
}

TEST_P(WholeGameThroughTheWindow, FiringAtWaterWhileTheComputerFindsEveryShipLoses) {
  StartAndPlace();
  const std::vector<TCell> water = ComputerCells(CellEmpty);
  // The player's fleet fills row 1, so the queued shots at {1, 1}, {2, 1} and so on each find a
  // ship. Queued before StartAndPlace, they could be used up by the draws that set up the game.
  for (std::int32_t column = 1; column <= GetParam().GridSize; ++column) Draw.AppendCell(column, 1);
  for (std::size_t shot = 0; shot < static_cast<std::size_t>(GetParam().GridSize); ++shot) {
    // There is water enough for every shot: a 4 x 4 grid with 4 ships has 12 empty cells, and only
    // 4 are fired at.
    PressRightCell(water[shot].Column, water[shot].Row);
    ASSERT_EQ(GameInvariantBreaches(Form.Game), "");
  }
  const std::vector<std::string> expected = {PlaceShipsMessage, OpenFireMessage, PlayerLostMessage, PlaceShipsMessage};
  EXPECT_EQ(Messages, expected);
  ExpectNextGameAtTheSameLevel();
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGameThroughTheWindow, ::testing::ValuesIn(Levels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name; });

class GamePlay : public GameWindowFixture {};

TEST_F(GamePlay, ARefusedShotDrawsNoReplyFromTheComputer) {
  Choose(Form.N7);
  PlaceFleetOnTopRow();
  const TCell water = ComputerCells(CellEmpty).front();
  PressRightCell(water.Column, water.Row);
  ASSERT_EQ(Form.Game.ComputerShots.Count(CellFired), 1);
  // Draws are counted as well as shots, since a computer that drew only cells it had already fired
  // at would leave no new mark.
  const std::size_t draws = Draw.Used();

  PressRightCell(water.Column, water.Row);

  EXPECT_EQ(Draw.Used(), draws);
  EXPECT_EQ(Form.Game.ComputerShots.Count(CellFired), 1);
}

TEST_F(GamePlay, ADoubleClickInPlacementPlacesOneShip) {
  Choose(Form.N8);
  DoubleClick(LeftCell(3, 4));
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 1);
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // in {3, 4}.
  EXPECT_EQ((Form.Game.PlayerBoard[{3, 4}]), CellShip);
}

TEST_F(GamePlay, ADoubleClickInBattleFiresOnceAndTheComputerRepliesOnce) {
  Choose(Form.N8);
  PlaceFleetOnTopRow();
  const TCell water = ComputerCells(CellEmpty).front();
  DoubleClick(RightCell(water.Column, water.Row));
  EXPECT_EQ(Form.Game.ComputerBoard[water], CellMiss);
  EXPECT_EQ(Form.Game.ComputerShots.Count(CellFired), 1);
}

TEST_F(GamePlay, RightAndMiddleButtonsPlaceShipsLikeTheLeft) {
  Choose(Form.N7);
  Press(LeftCell(2, 2), mbRight);
  Press(LeftCell(3, 3), mbMiddle);
  EXPECT_EQ((Form.Game.PlayerBoard[{2, 2}]), CellShip);
  EXPECT_EQ((Form.Game.PlayerBoard[{3, 3}]), CellShip);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 2);
}

TEST_F(GamePlay, ClicksOnTheOtherBoardOrOffTheBoardsChangeNothing) {
  Choose(Form.N7);
  const TGameState start = Form.Game;
  PressRightCell(1, 1);  // the right board during placement
  Press(281, 100);       // between the boards
  Press(20, 20);         // on the left frame's corner
  // The left frame spans x from 20 to 270, and its four cells of 62 pixels end at the line at 20 +
  // 248 = 268, so 269 is inside the frame but in no cell.
  Press(269, 100);       // in the band beyond the last grid line
  EXPECT_EQ(Form.Game.PlayerBoard, start.PlayerBoard);
  EXPECT_EQ(Form.Game.ComputerBoard, start.ComputerBoard);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, 0);

  PlaceFleetOnTopRow();
  const TGameState battle = Form.Game;
  PressLeftCell(2, 2);  // the left board during battle
  EXPECT_EQ(Form.Game.PlayerBoard, battle.PlayerBoard);
  EXPECT_EQ(Form.Game.ComputerShots, battle.ComputerShots);
}

TEST_F(GamePlay, ChoosingNormalInABattleStartsAFreshSixBySixGame) {
  Choose(Form.N7);
  PlaceFleetOnTopRow();
  PressRightCell(ComputerCells(CellEmpty).front().Column, ComputerCells(CellEmpty).front().Row);
  // Drops the first game's messages, so that the comparison below sees only what the change of
  // level brings.
  Messages.clear();

  Choose(Form.N8);

  EXPECT_EQ(Messages, std::vector<std::string>{PlaceShipsMessage});
  EXPECT_EQ(Form.Game.GridSize, GridSizeNormal);
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.ComputerShots.Count(CellFired), 0);
  EXPECT_EQ(Form.Game.ComputerBoard.Count(CellShip), 6);
  EXPECT_EQ(Form.Geometry.CellSize, 41);
  EXPECT_EQ(GameInvariantBreaches(Form.Game), "");
}

// The computer draws at most GridSize^2 + 1 times; when every draw falls on a cell it has
// fired at, it loses its turn and the game goes on.
TEST_F(GamePlay, TheComputerLosesItsTurnWhenItsDrawsAllFallOnFiredCells) {
  Choose(Form.N7);
  PlaceFleetOnTopRow();
  const std::vector<TCell> water = ComputerCells(CellEmpty);
  // Steers the first reply to {4, 4}, which is water because the fleet lies on row 1; that makes
  // it a cell already fired at for the second reply.
  Draw.AppendCell(4, 4);
  PressRightCell(water[0].Column, water[0].Row);
  ASSERT_EQ((Form.Game.PlayerBoard[{4, 4}]), CellMiss);
  const TGameState before = Form.Game;
  // The limit for this grid is 4 * 4 + 1 = 17 attempts, each drawing a column and a row, which
  // gives the 34 draws expected below. With fewer attempts queued, the seeded engine would supply
  // the rest and could find a free cell.
  for (int attempt = 0; attempt < 17; ++attempt) Draw.AppendCell(4, 4);
  const std::size_t draws = Draw.Used();

  PressRightCell(water[1].Column, water[1].Row);

  EXPECT_EQ(Draw.Used() - draws, 34u);
  EXPECT_EQ(Form.Game.PlayerBoard, before.PlayerBoard);
  EXPECT_EQ(Form.Game.ComputerShots, before.ComputerShots);
  EXPECT_EQ(Form.Game.ComputerHits, before.ComputerHits);
  EXPECT_FALSE(Form.Game.PlacingShips);
  // The opening of the battle is still the latest message, so the lost turn was not announced.
  EXPECT_EQ(Messages.back(), OpenFireMessage);
}

}  // namespace
