#pragma once

#include <QPoint>
#include <random>

#include "BoardGeometry.h"
#include "Unit1.h"

// What a press on the surface turned out to be.
enum class TPressKind { Placement, Shot, Refused, GameOver };

struct TPress {
  QPoint Point;     // in surface pixels
  TPressKind Kind;  // as meant; a shot may turn out to end the game
};

// Plays the main window as a player does, for the press benchmark: places ships on cells of the
// left board picked at random (now and then one that holds a ship already), fires at cells of
// the right board not fired at yet, now and then at one marked already (a refused shot), and
// from time to time picks a difficulty from the menu, which starts a new game.
class TPlayer {
public:
  TPlayer(TForm1& form, unsigned seed);

  // True when the player picks a difficulty before the next press: before the first game and
  // now and then during any other.
  bool ChoosesDifficulty();
  void ChooseDifficulty();

  // @pre a game has started
  TPress NextPress();
  // What the press turned out to be, once the window has taken it.
  TPressKind Outcome(const TPress& press) const;

private:
  bool Chance(double probability);
  std::int32_t AnyIndex(std::int32_t count);
  TCell AnyCell();
  QPoint Centre(TCell cell, TBoardSide side) const;

  TForm1& Form;
  std::mt19937 Engine;
};
