#pragma once

#include <cstdint>

#include "ImageGrids.h"
#include "PageEvents.h"

// The grids of cells over a picture control, handed to the page (page/Grids.js): their cells, the
// changes of their labels, the cursor and the announcements out, and the page's keys, cell
// presses and cell focus in. The grids' listener is this object's for as long as the control lives.
class TSurfaceGrids {
public:
  TSurfaceGrids(std::int32_t element, TCellGrids& grids);

  // A GridKey, GridPress or GridFocus event of the page.
  void Take(const PageEvents::TEvent& event);
  void MousePressed() { Input.MousePressed(); }
  void MousePressHandled(std::int32_t x, std::int32_t y) { Input.MousePressHandled(x, y); }
  // The picture has been drawn on.
  void Refresh() { Input.Refresh(); }

private:
  void TellKeys();
  void Publish(const TGridChanges& changes);
  void PublishLayout();
  void PublishCursor();

  std::int32_t Element;
  TImageGrids Input;
  TCellGrids& Grids;
};
