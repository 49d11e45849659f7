/*
 * Answers MSAA clients' calls about a control's grids, with one class serving as both the client
 * object and a grid's table; the Grid field tells them apart. The objects keep no cell data: a
 * call reads the grids through the shared source, once it has checked that they are still there.
 * On the client object, several calls that name a table's child id are passed on to that table.
 * The source and its objects hold each other, so an object lasts until the control's accessibility
 * object releases it and its clients have let go too.
 */
#include "CellsObject.h"

#include <memory>
#include <optional>

#include "FormWindow.h"
#include "Scale.h"
#include "WideText.h"
#include "WindowText.h"

namespace {

// Out parameters are set to this before the checks, so that a call that fails leaves the client
// nothing to free.
VARIANT Empty() {
  VARIANT variant{};
  variant.vt = VT_EMPTY;
  return variant;
}

// Besides child ids this carries roles and state flags, which MSAA also takes as VT_I4.
VARIANT Child(LONG id) {
  VARIANT variant{};
  variant.vt = VT_I4;
  variant.lVal = id;
  return variant;
}

// The object with one reference for the caller.
VARIANT Dispatch(IAccessible* object) {
  VARIANT variant{};
  variant.vt = VT_DISPATCH;
  variant.pdispVal = object;
  object->AddRef();
  return variant;
}

// The client object (Grid is NoGrid) or a grid's table, with its simple children.
class TCellsObject final : public IAccessible {
public:
  TCellsObject(std::shared_ptr<TCellsAccessibility::TSource> source, std::int32_t grid)
      : Source(std::move(source)), Grid(grid) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // IAccessible derives from IDispatch and that from IUnknown in a single line, so one pointer
    // serves for all three ids.
    if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible)) return E_NOINTERFACE;
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&References)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local, since the object's own field cannot be read after the delete.
    const LONG left = InterlockedDecrement(&References);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // Clients reach the objects through IAccessible alone, never by name.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // A count of zero says that there is no type information, which is why the three calls below
    // are not implemented.
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    // Object lends the source's own pointer; QueryInterface adds the reference that the client
    // will release.
    if (Grid != NoGrid)
      return Source->Object(NoGrid)->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(parent));
    // The client object's parent is the system's standard object for the window itself.
    return OleAccess()->AccessibleObjectFromWindow(Source->Window, static_cast<DWORD>(OBJID_WINDOW),
                                                   __uuidof(IDispatch), reinterpret_cast<void**>(parent));
  }

  // The alert is the client object's last child, so its id is also the count: two grids give 3. A
  // table counts its cells, 100 for a side of 10.
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    *count = Grid == NoGrid ? AlertChild(Grids()) : Side() * Side();
    return S_OK;
  }

  // The tables are objects of their own; the cells and the alert are simple children.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    // The client object's own id fits here too: CHILDID_SELF is 0, and 0 - 1 is NoGrid, so it gets
    // itself.
    if (Grid == NoGrid && child.lVal < AlertChild(Grids()))
      return Source->Object(child.lVal - 1)->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(object));
    // S_FALSE with a null object tells the client that this child is simple, to be asked about
    // through its parent by id.
    return S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The table checks the name pointer itself, so nothing is tested before the call is passed on.
    if (IAccessible* table = TableOf(child)) return table->get_accName(Child(CHILDID_SELF), name);
    return Text(child, name, [this](LONG id) -> std::optional<std::string> {
      if (Grid != NoGrid) return id == CHILDID_SELF ? Grids().GridName(Grid) : Grids().CellLabel(PlaceOf(id));
      return id == CHILDID_SELF ? WindowText(Source->Window) : Source->Announcement;
    });
  }

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return NoText(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override { return NoText(description); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return NoText(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (topic != nullptr) *topic = 0;
    return NoText(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override { return NoText(shortcut); }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (IAccessible* table = TableOf(child)) return table->get_accRole(Child(CHILDID_SELF), role);
    if (role == nullptr) return E_POINTER;
    *role = Empty();
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    if (Grid != NoGrid)
      *role = Child(child.lVal == CHILDID_SELF ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
    else
      *role = Child(child.lVal == CHILDID_SELF ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_ALERT);
    return S_OK;
  }

  // Invisible and unavailable apply to whatever is asked for; a table itself gets no other flags,
  // since the focus lies on its cells or on the client object.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (IAccessible* table = TableOf(child)) return table->get_accState(Child(CHILDID_SELF), state);
    if (state == nullptr) return E_POINTER;
    *state = Empty();
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    LONG flags = 0;
    if (!IsWindowVisible(Source->Window)) flags |= STATE_SYSTEM_INVISIBLE;
    if (!Enabled()) flags |= STATE_SYSTEM_UNAVAILABLE;
    if (Grid == NoGrid && child.lVal == CHILDID_SELF) {
      flags |= STATE_SYSTEM_FOCUSABLE;
      if (Focused()) flags |= STATE_SYSTEM_FOCUSED;
    } else if (Grid == NoGrid) {
      flags |= STATE_SYSTEM_READONLY;
    } else if (child.lVal != CHILDID_SELF) {
      flags |= STATE_SYSTEM_FOCUSABLE;
      // The cursor's cell counts as focused only while the window has the keyboard focus, as in
      // get_accFocus.
      if (Focused() && Grids().Cursor() == PlaceOf(child.lVal)) flags |= STATE_SYSTEM_FOCUSED;
    }
    *state = Child(flags);
    return S_OK;
  }

  // The client object's child that holds the cursor, and the table's cell; none without the
  // keyboard focus.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    *focus = Empty();
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    const TGridPlace cursor = Grids().Cursor();
    // With no grids the cursor's grid is not below the count, and there is no cell to name.
    if (!Focused() || cursor.Grid >= Grids().GridCount()) return S_FALSE;
    if (Grid == NoGrid) {
      *focus = Dispatch(Source->Object(cursor.Grid));
      return S_OK;
    }
    if (cursor.Grid != Grid) return S_FALSE;
    *focus = Child(CellChild(Grids(), cursor));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    *selection = Empty();
    return DISP_E_MEMBERNOTFOUND;
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (IAccessible* table = TableOf(child)) return table->get_accDefaultAction(Child(CHILDID_SELF), action);
    return Text(child, action, [this](LONG id) -> std::optional<std::string> {
      // Only a cell can be pressed; for the rest no text is found, which Text turns into
      // DISP_E_MEMBERNOTFOUND.
      if (Grid == NoGrid || id == CHILDID_SELF) return std::nullopt;
      return Grids().PressName();
    });
  }

  // A cell selected with the focus takes the cursor, as the focus a screen reader puts on it.
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    // Passed on under CHILDID_SELF, the call ends in the table with DISP_E_MEMBERNOTFOUND, as it
    // does for the client object itself.
    if (IAccessible* table = TableOf(child)) return table->accSelect(flags, Child(CHILDID_SELF));
    if (Grid == NoGrid || child.lVal == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
    // The flag must stand alone: taking the focus together with a selection flag is refused.
    if (flags != SELFLAG_TAKEFOCUS) return E_INVALIDARG;
    if (!Source->Input->TakesInput()) return E_FAIL;
    Source->Input->CursorTo(PlaceOf(child.lVal));
    // The cursor moves first, so that the focus, when it arrives, finds the chosen cell under it.
    if (!Focused()) SetFocus(Source->Window);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    if (IAccessible* table = TableOf(child)) return table->accLocation(left, top, width, height, Child(CHILDID_SELF));
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    RECT box{};
    if (Grid == NoGrid) {
      GetClientRect(Source->Window, &box);
    } else {
      const TPixelBox bounds =
          child.lVal == CHILDID_SELF ? Grids().GridBounds(Grid) : Grids().CellBounds(PlaceOf(child.lVal));
      const UINT dpi = Source->Form->Dpi();
      // The grids measure in logical pixels, so each edge is scaled to the form's dpi; the client
      // rectangle above is in device pixels already.
      box = {ToDevice(bounds.Left, dpi), ToDevice(bounds.Top, dpi), ToDevice(bounds.Right, dpi),
             ToDevice(bounds.Bottom, dpi)};
    }
    // The box is mapped as two points, its corners, from the client area to the screen, where MSAA
    // wants it. The size is taken from the mapped corners.
    MapWindowPoints(Source->Window, nullptr, reinterpret_cast<POINT*>(&box), 2);
    *left = box.left;
    *top = box.top;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    *end = Empty();
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(start)) return E_INVALIDARG;
    // A table's siblings are its client object's children.
    if (Grid != NoGrid && start.lVal == CHILDID_SELF && (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS))
      return Source->Object(NoGrid)->accNavigate(direction, Child(Grid + 1), end);
    // Ids stay within this object's own children: an arrow or a step that leads past the last one
    // finds nothing and gives S_FALSE.
    const std::optional<LONG> to = Grid == NoGrid ? ClientNeighbour(direction, start.lVal)
                                                  : CellNeighbour(direction, start.lVal);
    if (!to) return S_FALSE;
    *end = Grid == NoGrid && *to < AlertChild(Grids()) ? Dispatch(Source->Object(*to - 1)) : Child(*to);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override {
    if (found == nullptr) return E_POINTER;
    *found = Empty();
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    ScreenToClient(Source->Window, &point);
    RECT client;
    GetClientRect(Source->Window, &client);
    // Tested before the scaling, since the client rectangle is in device pixels. PtInRect leaves
    // out the right and bottom edges.
    if (!PtInRect(&client, point)) return S_FALSE;
    const UINT dpi = Source->Form->Dpi();
    point = {ToLogical(point.x, dpi), ToLogical(point.y, dpi)};
    if (Grid == NoGrid) {
      // The client object names only the table under the point; the client then asks that table
      // for the cell.
      for (std::int32_t grid = 0; grid < Grids().GridCount(); ++grid)
        if (Grids().GridBounds(grid).Holds(point.x, point.y)) {
          *found = Dispatch(Source->Object(grid));
          return S_OK;
        }
      *found = Child(CHILDID_SELF);
      return S_OK;
    }
    if (!Grids().GridBounds(Grid).Holds(point.x, point.y)) return S_FALSE;
    *found = Child(CHILDID_SELF);
    // A point in the grid but outside its cells keeps the table itself as the answer, set above.
    for (std::int32_t row = 0; row < Side(); ++row)
      for (std::int32_t column = 0; column < Side(); ++column)
        if (Grids().CellBounds({Grid, row, column}).Holds(point.x, point.y))
          *found = Child(CellChild(Grids(), {Grid, row, column}));
    return S_OK;
  }

  // A press is posted, and the call returns at once.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    if (IAccessible* table = TableOf(child)) return table->accDoDefaultAction(Child(CHILDID_SELF));
    if (Grid == NoGrid || child.lVal == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
    if (!Source->Input->TakesInput()) return E_FAIL;
    // The message carries the grid and the child id rather than pointers, and PressPosted turns
    // the id back into row and column when it arrives.
    PostMessageW(Source->Window, TCellsAccessibility::PressMessage, static_cast<WPARAM>(Grid),
                 static_cast<LPARAM>(child.lVal));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
  // Private, so that an object can go only through Release.
  ~TCellsObject() = default;

  // Dereferences the source's pointer, which is null once the control has gone: call it, and what
  // uses it, only after Connected.
  TCellGrids& Grids() const { return *Source->Grids; }
  // A table whose grid has gone is cut off too.
  bool Connected() const { return Source->Grids != nullptr && Grid < Source->Grids->GridCount(); }
  std::int32_t Side() const { return Grids().GridSide(); }
  bool Focused() const { return GetFocus() == Source->Window; }
  // Behind a modal box the window is disabled.
  bool Enabled() const { return IsWindowEnabled(GetAncestor(Source->Window, GA_ROOT)) != FALSE; }

  // Needs a connected object, since the range comes from the grids. CHILDID_SELF, 0, is accepted
  // too.
  bool IsChild(const VARIANT& child) const {
    if (child.vt != VT_I4) return false;
    const LONG last = Grid == NoGrid ? AlertChild(Grids()) : Side() * Side();
    return child.lVal >= CHILDID_SELF && child.lVal <= last;
  }

  // A table asked for as the client object's child answers as the object it is.
  IAccessible* TableOf(const VARIANT& child) const {
    // Null means that this object answers for itself. A table always gets null here, so a call is
    // passed on once at the most. The pointer returned is lent, without a reference for the
    // caller.
    if (!Connected() || Grid != NoGrid || child.vt != VT_I4 || child.lVal < 1 || child.lVal >= AlertChild(Grids()))
      return nullptr;
    return Source->Object(child.lVal - 1);
  }

  // The inverse of CellChild: with a side of 10, id 13 gives row 12 / 10 = 1 and column 12 % 10 =
  // 2. The id must be a cell's, not CHILDID_SELF.
  TGridPlace PlaceOf(LONG id) const { return {Grid, (id - 1) / Side(), (id - 1) % Side()}; }

  // Among the client object's children, or into them from it.
  std::optional<LONG> ClientNeighbour(LONG direction, LONG from) const {
    // The alert is there even with no grids, so the first and the last child exist in any case.
    const LONG last = AlertChild(Grids());
    if (from == CHILDID_SELF) {
      if (direction == NAVDIR_FIRSTCHILD) return 1;
      if (direction == NAVDIR_LASTCHILD) return last;
      return std::nullopt;
    }
    if (direction == NAVDIR_NEXT && from < last) return from + 1;
    if (direction == NAVDIR_PREVIOUS && from > 1) return from - 1;
    return std::nullopt;
  }

  // Among the cells, which the arrows take by row and column and stop at the edges.
  std::optional<LONG> CellNeighbour(LONG direction, LONG from) const {
    const LONG side = Side();
    const LONG last = side * side;
    if (from == CHILDID_SELF) {
      if (direction == NAVDIR_FIRSTCHILD && last > 0) return 1;
      if (direction == NAVDIR_LASTCHILD && last > 0) return last;
      return std::nullopt;
    }
    // An id that reaches this point has passed IsChild as a cell's, so the side is above zero and
    // can divide.
    const LONG row = (from - 1) / side;
    const LONG column = (from - 1) % side;
    switch (direction) {
      // Next and previous run on across rows while the arrows do not: with a side of 10, next from
      // 10 is 11, the start of the second row, but right from 10 finds nothing.
      case NAVDIR_NEXT: return from < last ? std::optional<LONG>(from + 1) : std::nullopt;
      case NAVDIR_PREVIOUS: return from > 1 ? std::optional<LONG>(from - 1) : std::nullopt;
      case NAVDIR_LEFT: return column > 0 ? std::optional<LONG>(from - 1) : std::nullopt;
      case NAVDIR_RIGHT: return column < side - 1 ? std::optional<LONG>(from + 1) : std::nullopt;
      case NAVDIR_UP: return row > 0 ? std::optional<LONG>(from - side) : std::nullopt;
      case NAVDIR_DOWN: return row < side - 1 ? std::optional<LONG>(from + side) : std::nullopt;
      default: return std::nullopt;
    }
  }

  // Common to the name and the default action. It makes the checks before calling textOf, which
  // may therefore read the grids and take the id as valid.
  template <typename TTextOf>
  HRESULT Text(const VARIANT& child, BSTR* text, TTextOf textOf) const {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    if (!Connected()) return CO_E_OBJNOTCONNECTED;
    if (!IsChild(child)) return E_INVALIDARG;
    // No value means that the child has no such property; an empty string is still a text and
    // succeeds.
    const std::optional<std::string> found = textOf(child.lVal);
    if (!found) return DISP_E_MEMBERNOTFOUND;
    *text = OleAccess()->SysAllocString(Wide(*found).c_str());
    return *text != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // Answers the same for any child and without reading the source, so it needs no connection.
  static HRESULT NoText(BSTR* text) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }

  std::shared_ptr<TCellsAccessibility::TSource> Source;
  std::int32_t Grid;
  // The first reference belongs to the source, which stores the new object without another AddRef.
  LONG References = 1;
};

}  // namespace

IAccessible* TCellsAccessibility::TSource::Object(std::int32_t grid) {
  // Tables may be asked for in any order; the slots added before this one stay null until their
  // own grids are asked for.
  if (grid != NoGrid && static_cast<std::size_t>(grid) >= Tables.size())
    Tables.resize(static_cast<std::size_t>(grid) + 1);
  IAccessible*& object = grid == NoGrid ? Client : Tables[static_cast<std::size_t>(grid)];
  // The object shares ownership of the source, which keeps its fields readable for a client that
  // outlives the control.
  if (object == nullptr) object = new TCellsObject(shared_from_this(), grid);
  return object;
}

// Cells count row by row from 1, as 0 is the object itself: row 1, column 2 with a side of 10 is 1
// * 10 + 2 + 1 = 13.
LONG CellChild(const TCellGrids& grids, TGridPlace place) {
  return place.Row * grids.GridSide() + place.Column + 1;
}

// The tables take the ids from 1 to the number of grids, so the alert comes right after them.
LONG AlertChild(const TCellGrids& grids) { return grids.GridCount() + 1; }
