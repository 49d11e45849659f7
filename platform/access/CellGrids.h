#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PixelBox.h"

// Grids of cells that a picture control offers to the keyboard and to screen readers, over the
// picture it shows. The control's owner describes them here; a front end only translates: its
// keys in, and the grids, their changes and the announcements out to the platform's
// accessibility interface. Every press ends as the mouse's own press at the cell's centre.

// A cell of one grid; all three counted from 0, rows top to bottom, columns left to right.
struct TGridPlace {
  std::int32_t Grid = 0;
  std::int32_t Row = 0;
  std::int32_t Column = 0;

  friend bool operator==(const TGridPlace&, const TGridPlace&) = default;
};

// The keys the grids answer, as the front end maps its own to them.
enum class TGridKey { Left, Right, Up, Down, Home, End, NextGrid, PreviousGrid, Press };

// What changed since the grids last told their listener.
struct TGridChanges {
  // The number of grids or a grid's side changed: every cell is new.
  bool Layout = false;
  // Cells whose state, and so their label, changed; none listed when Layout is set.
  std::vector<TGridPlace> Cells;
  // The cursor moved, or was shown or hidden.
  bool CursorMoved = false;
  // What a screen reader should say of the change, or empty.
  std::string Announcement;
};

class TCellGrids {
public:
  virtual ~TCellGrids() = default;

  // None while the control shows no grid.
  virtual std::int32_t GridCount() const = 0;
  virtual std::string GridName(std::int32_t grid) const = 0;
  // Rows and columns alike.
  virtual std::int32_t GridSide(std::int32_t grid) const = 0;
  virtual TPixelBox GridBounds(std::int32_t grid) const = 0;

  virtual std::string CellName(TGridPlace place) const = 0;
  virtual std::string CellState(TGridPlace place) const = 0;
  // The name and the state together, as a screen reader reads the cell.
  virtual std::string CellLabel(TGridPlace place) const = 0;
  virtual TPixelBox CellBounds(TGridPlace place) const = 0;

  // The keyboard's cell; shown as a focus rectangle only once a key has moved or pressed it,
  // and hidden again by the next mouse press.
  virtual TGridPlace Cursor() const = 0;
  virtual bool CursorShown() const = 0;

  // Moves the cursor or presses its cell; false for a key the grids do not take.
  virtual bool HandleKey(TGridKey key) = 0;
  // A screen reader's action on the cell: the cursor goes there and the cell is pressed.
  virtual void Press(TGridPlace place) = 0;
  // The mouse pressed the control.
  virtual void MousePressed() = 0;

  // Compares the grids with what the listener was last told and tells it what changed. The
  // front end calls it whenever the picture has been drawn on; the grids call it themselves
  // after a key or a press of theirs.
  virtual void Refresh() = 0;

  std::function<void(const TGridChanges& changes)> OnChanges;
};
