#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PixelBox.h"

// Grids of cells over a picture control, which the keyboard and screen readers reach: what the
// control's owner gives every front end, and takes from it.
// - The grids say what they hold: how many grids of how many cells, their names, each cell's
//   label and box on the control's surface, and the keyboard's cursor.
// - The front end hands them what the player does to them: the grid keys the player's keys are
//   (GridKeys.h), a screen reader's press of a cell or its focus put on one, the mouse's press of
//   the control and, once the owner has handled it, where it was, the focus that the keyboard
//   brought back; and it calls Refresh whenever the
//   picture has been drawn on.
// - The grids tell their listener what changed since they last told it, and what a screen reader
//   should say of it.
// While a modal box is up the front end hands them nothing but that focus, which comes back as
// the box closes (ImageGrids.h, in platform/forms).

// A cell of one grid; all three counted from 0, rows top to bottom, columns left to right.
struct TGridPlace {
  std::int32_t Grid = 0;
  std::int32_t Row = 0;
  std::int32_t Column = 0;

  friend bool operator==(const TGridPlace&, const TGridPlace&) = default;
};

// What the grids do for a key: move the cursor, press its cell, or say what the grids hold in
// sum (Summary).
enum class TGridKey { Left, Right, Up, Down, Home, End, NextGrid, PreviousGrid, Press, Summary };

// What changed since the grids last told their listener.
struct TGridChanges {
  // The number of grids or their side changed: every cell is new.
  bool Layout = false;
  // Cells whose state, and so their label, changed; none listed when Layout is set.
  std::vector<TGridPlace> Cells;
  // The cursor moved, or was shown or hidden.
  bool CursorMoved = false;
  // What a screen reader should say: of the change, or of a key or a press that changed
  // nothing; or empty.
  std::string Announcement;
};

class TCellGrids {
public:
  virtual ~TCellGrids() = default;

  // None while the control shows no grid.
  virtual std::int32_t GridCount() const = 0;
  virtual std::string GridName(std::int32_t grid) const = 0;
  // The rows of every grid, and as many columns.
  virtual std::int32_t GridSide() const = 0;
  virtual TPixelBox GridBounds(std::int32_t grid) const = 0;

  // The cell as a screen reader reads it: its name and what it shows, «В2, промах».
  virtual std::string CellLabel(TGridPlace place) const = 0;
  virtual TPixelBox CellBounds(TGridPlace place) const = 0;
  // What the cells' one action, their press, is called.
  virtual std::string PressName() const = 0;

  // The keyboard's cell; shown as a focus rectangle only once a key has moved or pressed it,
  // and hidden again by the next mouse press.
  virtual TGridPlace Cursor() const = 0;
  virtual bool CursorShown() const = 0;

  // Does what the key does; false for a key the grids do not take.
  virtual bool HandleKey(TGridKey key) = 0;
  // A screen reader's press of a cell of the grids: the cursor goes there and the cell is pressed.
  virtual void Press(TGridPlace place) = 0;
  // The cursor goes to a cell of the grids, where a screen reader has put its focus, and presses
  // nothing: the next Space or Enter presses that cell.
  virtual void CursorTo(TGridPlace place) = 0;
  // The mouse pressed the control.
  virtual void MousePressed() = 0;
  // The control's owner has done what that press does, at a point of the control's surface. A
  // press on a cell that changed nothing says why, as a screen reader's press does: screen
  // readers click with the mouse too, at the place of the cell they read.
  virtual void MousePressHandled(std::int32_t x, std::int32_t y) = 0;
  // The keyboard brought the focus back to the control, as a box closed by a key gives it back:
  // the cursor shows at once, as after a key of the grids' own.
  virtual void FocusGainedByKeyboard() = 0;

  // Compares the grids with what the listener was last told and tells it what changed. The
  // front end calls it whenever the picture has been drawn on; the grids call it themselves
  // after a key or a press of theirs.
  virtual void Refresh() = 0;

  std::function<void(const TGridChanges& changes)> OnChanges;
};
