/*
 * Carries grids of cells between the program and the page, in both directions. Construction
 * attaches the surface, tells the page which keys to send and then subscribes to the grids'
 * changes. Page events come in through Take, which turns them into calls on the input object;
 * changes go out through Publish. A key's index in the table is its number on both sides, so the
 * order of the table is free but must be the same for telling and taking.
 */
#include "SurfaceGrids.h"

#include <array>
#include <utility>

#include "PageGrids.h"

namespace {

// The keys the grids read, as the page names them (KeyboardEvent.key).
constexpr std::array<std::pair<const char*, TKeyCode>, 10> PageKeys = {{
    {"ArrowLeft", TKeyCode::Left},
    {"ArrowRight", TKeyCode::Right},
    {"ArrowUp", TKeyCode::Up},
    {"ArrowDown", TKeyCode::Down},
    {"Home", TKeyCode::Home},
    {"End", TKeyCode::End},
    {"Tab", TKeyCode::Tab},
    {" ", TKeyCode::Space},
    {"Enter", TKeyCode::Enter},
    {"F2", TKeyCode::F2},
}};

// Every or-ing of the modifier flags.
constexpr TKeyModifiers ModifierSets = (kmShift | kmCtrl | kmAlt | kmMeta) + 1;

}  // namespace

TSurfaceGrids::TSurfaceGrids(std::int32_t element, TCellGrids& grids) : Element(element), Input(grids), Grids(grids) {
  quorvale_grids_attach(Element);
  TellKeys();
  Grids.OnChanges = [this](const TGridChanges& changes) { Publish(changes); };
}

// The page must know at once which keys are the grids', to keep the browser from acting on them
// too: for each key, a bit for each set of modifiers with which it is.
void TSurfaceGrids::TellKeys() {
  for (std::size_t index = 0; index < PageKeys.size(); ++index) {
    std::uint32_t taken = 0;
    // Bit number held stands for that set of modifiers: a key taken with none held and with the
    // set of value 3 gives 1 + 8 = 9. The sets have to stay below 32 to fit the word.
    for (TKeyModifiers held = 0; held < ModifierSets; ++held)
      if (GridKeyOf({PageKeys[index].second, held, false})) taken |= 1u << held;
    quorvale_grids_key(Element, static_cast<std::int32_t>(index), PageKeys[index].first, taken);
  }
}

void TSurfaceGrids::Take(const PageEvents::TEvent& event) {
  switch (event.Kind) {
    case PageEvents::GridKey:
      // The number indexes the table, so one outside it is ignored; 4, for instance, is Home.
      if (event.Button >= 0 && static_cast<std::size_t>(event.Button) < PageKeys.size())
        Input.Key({PageKeys[static_cast<std::size_t>(event.Button)].second, static_cast<TKeyModifiers>(event.Shift),
                   event.X != 0});
      break;
    case PageEvents::GridPress:
      // A place is grid, row, column, while the event has the column in X and the row in Y: Button
      // 1, X 4, Y 2 is row 2, column 4 of grid 1.
      Input.Press({event.Button, event.Y, event.X});
      break;
    case PageEvents::GridFocus:
      // The two flags are tested apart, as both may be set: with 3 the cursor moves first, then
      // the keyboard focus is reported.
      if ((event.Shift & PageEvents::FocusTakesCursor) != 0) Input.CursorTo({event.Button, event.Y, event.X});
      if ((event.Shift & PageEvents::FocusByKeyboard) != 0) Input.FocusGainedByKeyboard();
      break;
    default:
      break;
  }
}

void TSurfaceGrids::Publish(const TGridChanges& changes) {
  // The layout goes first because it replaces every grid on the page: labels or a cursor sent
  // before it would be lost with the old ones.
  if (changes.Layout) PublishLayout();
  for (const TGridPlace& place : changes.Cells)
    quorvale_grid_cell_label(Element, place.Grid, place.Row, place.Column, Grids.CellLabel(place).c_str());
  PublishCursor();
  if (!changes.Announcement.empty()) quorvale_grids_announce(Element, changes.Announcement.c_str());
}

void TSurfaceGrids::PublishLayout() {
  quorvale_grids_layout(Element, Grids.GridCount());
  const std::int32_t side = Grids.GridSide();
  for (std::int32_t grid = 0; grid < Grids.GridCount(); ++grid) {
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
  // Without grids there is no cell for the cursor to be on, so nothing is sent.
  if (Grids.GridCount() == 0) return;
  const TGridPlace at = Grids.Cursor();
  quorvale_grids_cursor(Element, at.Grid, at.Row, at.Column, Grids.CursorShown() ? 1 : 0);
}
