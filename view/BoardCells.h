#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "CellGrids.h"
#include "CellShown.h"
#include "GameState.h"

// The two boards as grids of cells: the player's on the left (grid 0), the computer's on the
// right (grid 1), named and read as the screen shows them, with the keyboard's cursor. A press
// is handed on as the mouse's press at the cell's centre, so the game itself sees no difference;
// what it did is then said, and where it did nothing, why.
class TBoardCells : public TCellGrids {
public:
  // pressAt(x, y): a left mouse-down at that surface position.
  TBoardCells(const TGameState& game, const TBoardGeometry& geometry,
              std::function<void(std::int32_t x, std::int32_t y)> pressAt);

  std::int32_t GridCount() const override;
  std::string GridName(std::int32_t grid) const override;
  std::int32_t GridSide() const override;
  TPixelBox GridBounds(std::int32_t grid) const override;

  std::string CellLabel(TGridPlace place) const override;
  TPixelBox CellBounds(TGridPlace place) const override;
  std::string PressName() const override;

  TGridPlace Cursor() const override;
  bool CursorShown() const override;

  bool HandleKey(TGridKey key) override;
  void Press(TGridPlace place) override;
  void CursorTo(TGridPlace place) override;
  void MousePressed() override;
  void MousePressHandled(std::int32_t x, std::int32_t y) override;
  void FocusGainedByKeyboard() override;
  void Refresh() override;

  // A new game has begun: the cursor goes to the player's board at «А1», where its placement
  // begins, also while its first message is up.
  void NewGame();

private:
  // What the listener was last told: enough to find what changed and who did it.
  struct TTold {
    std::int32_t Side = 0;
    bool PlacingShips = false;
    std::vector<TCellShown> Shown;  // grid by grid, row by row
    TGridPlace Cursor;
    bool CursorShown = false;
  };

  TTold Now() const;
  TCellShown ShownAt(TGridPlace place) const;
  std::optional<TGridPlace> PlaceUnder(std::int32_t x, std::int32_t y) const;
  void PressCursor();
  // After a press has been handled: says why, where it pressed a cell and changed nothing.
  void Answer(std::optional<TGridPlace> pressed);
  std::string Announce(const TTold& before, const TTold& after) const;
  std::string WhyNothing(TGridPlace place) const;
  std::string Summary() const;
  // Says the words at the next refresh, with whatever else it tells, and refreshes.
  void Say(std::string words);

  const TGameState& Game;
  const TBoardGeometry& Geometry;
  std::function<void(std::int32_t, std::int32_t)> PressAt;
  TGridPlace CursorPlace;
  bool Shown = false;
  // A press, the grids' own or the mouse's, whose effect has not been told yet.
  bool Unanswered = false;
  std::string ToSay;
  TTold Told;
};
