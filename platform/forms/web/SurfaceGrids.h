#pragma once

#include <cstdint>

#include "CellGrids.h"
#include "PageEvents.h"

// The grids of cells over a picture control, handed to the page (page/Grids.js): their cells, the
// changes of their labels, the cursor and the announcements out, and the page's grid keys and
// cell presses in. The grids' listener is this object's for as long as the control lives.
class TSurfaceGrids {
public:
  TSurfaceGrids(std::int32_t element, TCellGrids& grids);

  // A GridKey, GridPress or GridFocus event of the page.
  void Take(const PageEvents::TEvent& event);
  void MousePressed() { Grids.MousePressed(); }
  // The picture has been drawn on.
  void Refresh() { Grids.Refresh(); }

private:
  void Publish(const TGridChanges& changes);
  void PublishLayout();
  void PublishCursor();

  std::int32_t Element;
  TCellGrids& Grids;
};
