/*
 * Checks each key, press and cursor move as it arrives, so a box opening or a layout change counts
 * from the very next call.
 */
#include "ImageGrids.h"

// The callback captures this object's address; BeforeBox cannot be copied, which keeps this object
// from being copied too.
TImageGrids::TImageGrids(TCellGrids& grids) : Cells(grids), BeforeBox([this] { Cells.Refresh(); }) {}

bool TImageGrids::Key(const TKeyStroke& stroke) {
  const std::optional<TGridKey> key = GridKeyOf(stroke);
  return key && TakesInput() && Cells.HandleKey(*key);
}

void TImageGrids::Press(TGridPlace place) {
  if (TakesInput() && Holds(place)) Cells.Press(place);
}

void TImageGrids::CursorTo(TGridPlace place) {
  if (TakesInput() && Holds(place)) Cells.CursorTo(place);
}

bool TImageGrids::Holds(TGridPlace place) const {
  const std::int32_t side = Cells.GridSide();
  return place.Grid >= 0 && place.Grid < Cells.GridCount() && place.Row >= 0 && place.Row < side &&
         place.Column >= 0 && place.Column < side;
}
