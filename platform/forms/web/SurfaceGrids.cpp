#include "SurfaceGrids.h"

#include "PageGrids.h"

TSurfaceGrids::TSurfaceGrids(std::int32_t element, TCellGrids& grids) : Element(element), Grids(grids) {
  quorvale_grids_attach(Element);
  Grids.OnChanges = [this](const TGridChanges& changes) { Publish(changes); };
}

void TSurfaceGrids::Take(const PageEvents::TEvent& event) {
  if (event.Kind == PageEvents::GridKey) {
    Grids.HandleKey(static_cast<TGridKey>(event.Button));
  } else if (event.Kind == PageEvents::GridPress) {
    // A press the page sent before the grids last changed their layout may name a cell gone.
    const TGridPlace place{event.Button, event.Y, event.X};
    const std::int32_t side = place.Grid < Grids.GridCount() ? Grids.GridSide(place.Grid) : 0;
    if (place.Row >= side || place.Column >= side) return;
    Grids.Press(place);
  }
}

void TSurfaceGrids::Publish(const TGridChanges& changes) {
  if (changes.Layout) PublishLayout();
  for (const TGridPlace& place : changes.Cells)
    quorvale_grid_cell_label(Element, place.Grid, place.Row, place.Column, Grids.CellLabel(place).c_str());
  PublishCursor();
  if (!changes.Announcement.empty()) quorvale_grids_announce(Element, changes.Announcement.c_str());
}

void TSurfaceGrids::PublishLayout() {
  quorvale_grids_layout(Element, Grids.GridCount());
  for (std::int32_t grid = 0; grid < Grids.GridCount(); ++grid) {
    const std::int32_t side = Grids.GridSide(grid);
    const TPixelBox frame = Grids.GridBounds(grid);
    quorvale_grid_describe(Element, grid, Grids.GridName(grid).c_str(), side, frame.Left, frame.Top, frame.Right,
                           frame.Bottom);
    for (std::int32_t row = 0; row < side; ++row)
      for (std::int32_t column = 0; column < side; ++column) {
        const TGridPlace place{grid, row, column};
        const TPixelBox box = Grids.CellBounds(place);
        quorvale_grid_cell(Element, grid, row, column, box.Left, box.Top, box.Right, box.Bottom,
                           Grids.CellLabel(place).c_str());
      }
  }
}

void TSurfaceGrids::PublishCursor() {
  if (Grids.GridCount() == 0) return;
  const TGridPlace at = Grids.Cursor();
  quorvale_grids_cursor(Element, at.Grid, at.Row, at.Column, Grids.CursorShown() ? 1 : 0);
}
