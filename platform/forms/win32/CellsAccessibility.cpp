#include "CellsAccessibility.h"

#include "CellsObject.h"

namespace {

// The object id of a grid's table, by which the events of its cells name it.
LONG TableObject(std::int32_t grid) { return grid + 1; }

}  // namespace

TCellsAccessibility::TCellsAccessibility(HWND window, const TFormWindow& form, TImageGrids& input)
    : Source(std::make_shared<TSource>()) {
  Source->Window = window;
  Source->Form = &form;
  Source->Input = &input;
  Source->Grids = &input.Grids();
}

TCellsAccessibility::~TCellsAccessibility() {
  Source->Grids = nullptr;
  Source->Input = nullptr;
  std::vector<IAccessible*> objects = Source->Tables;
  objects.push_back(Source->Client);
  Source->Tables.clear();
  Source->Client = nullptr;
  for (IAccessible* object : objects)
    if (object != nullptr) {
      // Only a client's call made the objects, and it loaded what they need.
      OleAccess()->CoDisconnectObject(object, 0);
      object->Release();
    }
}

// The object id comes as a DWORD in the parameter, which a 64-bit program must not sign-extend.
LRESULT TCellsAccessibility::Answer(WPARAM flags, LPARAM objectId) {
  const auto id = static_cast<LONG>(static_cast<DWORD>(objectId));
  const TCellGrids& grids = *Source->Grids;
  if (id != OBJID_CLIENT && (id <= 0 || id > grids.GridCount())) return 0;
  const TOleAccess* ole = OleAccess();
  if (ole == nullptr) return 0;
  return ole->LresultFromObject(__uuidof(IAccessible), flags, Source->Object(id == OBJID_CLIENT ? NoGrid : id - 1));
}

void TCellsAccessibility::Publish(const TGridChanges& changes) {
  const HWND window = Source->Window;
  const TCellGrids& grids = *Source->Grids;
  if (changes.Layout) NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, CHILDID_SELF);
  for (const TGridPlace& cell : changes.Cells)
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, TableObject(cell.Grid), CellChild(grids, cell));
  const TGridPlace cursor = grids.Cursor();
  if (changes.Layout || !(cursor == Focused)) {
    const bool wasCell = !changes.Layout && Focused.Grid < grids.GridCount();
    if (wasCell) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, TableObject(Focused.Grid), CellChild(grids, Focused));
    Focused = cursor;
    if (grids.GridCount() > 0) {
      NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, TableObject(cursor.Grid), CellChild(grids, cursor));
      if (GetFocus() == window) FocusGained();
    }
  }
  if (!changes.Announcement.empty()) {
    Source->Announcement = changes.Announcement;
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, AlertChild(grids));
    NotifyWinEvent(EVENT_SYSTEM_ALERT, window, OBJID_CLIENT, AlertChild(grids));
  }
}

void TCellsAccessibility::FocusGained() const {
  const TCellGrids& grids = *Source->Grids;
  const TGridPlace cursor = grids.Cursor();
  if (cursor.Grid < grids.GridCount())
    NotifyWinEvent(EVENT_OBJECT_FOCUS, Source->Window, TableObject(cursor.Grid), CellChild(grids, cursor));
}

// The cell may be gone by the time the message comes, and a box may have come up: the grids'
// input passes such a press over.
void TCellsAccessibility::PressPosted(WPARAM wParam, LPARAM lParam) const {
  const std::int32_t side = Source->Grids->GridSide();
  const auto child = static_cast<std::int32_t>(lParam);
  if (side <= 0 || child < 1) return;
  Source->Input->Press({static_cast<std::int32_t>(wParam), (child - 1) / side, (child - 1) % side});
}
