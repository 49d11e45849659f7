#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "CellGrids.h"
#include "GameState.h"

// The two boards as grids of cells: the player's on the left (grid 0), the computer's on the
// right (grid 1), named and read as the screen shows them, with the keyboard's cursor. A press
// is handed on as the mouse's press at the cell's centre, so the game itself sees no difference.
class TBoardCells : public TCellGrids {
public:
  // pressAt(x, y): a left mouse-down at that surface position.
  TBoardCells(const TGameState& game, const TBoardGeometry& geometry,
              std::function<void(std::int32_t x, std::int32_t y)> pressAt);

  std::int32_t GridCount() const override;
  std::string GridName(std::int32_t grid) const override;
  std::int32_t GridSide(std::int32_t grid) const override;
  TPixelBox GridBounds(std::int32_t grid) const override;

  std::string CellName(TGridPlace place) const override;
  std::string CellState(TGridPlace place) const override;
  std::string CellLabel(TGridPlace place) const override;
  TPixelBox CellBounds(TGridPlace place) const override;

  TGridPlace Cursor() const override;
  bool CursorShown() const override;

  bool HandleKey(TGridKey key) override;
  void Press(TGridPlace place) override;
  void MousePressed() override;
  void Refresh() override;

private:
  // What the listener was last told: enough to find what changed and who did it.
  struct TTold {
    std::int32_t Side = 0;
    bool PlacingShips = false;
    std::vector<std::string> States;  // grid by grid, row by row
    TGridPlace Cursor;
    bool CursorShown = false;
  };

  TTold Now() const;
  void PressCursor();
  std::string Announce(const TTold& before, const TTold& after) const;

  const TGameState& Game;
  const TBoardGeometry& Geometry;
  std::function<void(std::int32_t, std::int32_t)> PressAt;
  TGridPlace CursorPlace;
  bool Shown = false;
  TTold Told;
};
