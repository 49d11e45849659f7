#pragma once

#include "CellGrids.h"
#include "GridKeys.h"
#include "ModalBoxes.h"

// A picture control's grids of cells, as its front end drives them. Every front end hands the
// grids what the player does through this alone, so that on all of them alike:
// - nothing reaches the grids while a modal box is up: no key, no press and no move of the
//   cursor, whatever the path, a screen reader's action or a click on a cell's element included;
// - a key is the grids' as GridKeyOf decides it, from the key, the modifiers and the repeat;
// - a press or a focus for a place that is no cell of the grids, sent before their layout
//   changed, is passed over;
// - the grids are brought up to date just before a box opens, so that their listener has told
//   what the move that opened the box did before the box speaks.
class TImageGrids {
public:
  explicit TImageGrids(TCellGrids& grids);

  TCellGrids& Grids() const { return Cells; }
  // Whether what the player does reaches the grids now.
  bool TakesInput() const { return !ModalBoxUp(); }

  // True when the grids took the key; false leaves it to the window.
  bool Key(const TKeyStroke& stroke);
  void Press(TGridPlace place);
  void CursorTo(TGridPlace place);
  void MousePressed() { Cells.MousePressed(); }
  void MousePressHandled(std::int32_t x, std::int32_t y) { Cells.MousePressHandled(x, y); }
  // Not held back by a box: the focus comes back as the box closes, on Windows before the box's
  // call has returned, and showing the cursor presses nothing.
  void FocusGainedByKeyboard() { Cells.FocusGainedByKeyboard(); }
  void Refresh() { Cells.Refresh(); }

private:
  bool Holds(TGridPlace place) const;

  TCellGrids& Cells;
  TBeforeModalBox BeforeBox;
};
