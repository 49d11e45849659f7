/*
 * Presents the grids of a picture control to Qt's accessibility layer as a tree: the control, its
 * tables and cells, and one announcement node. Qt's requests come down through child(), Table()
 * and Cell(), which make interfaces lazily and keep their ids. The grids' changes go up through
 * Publish(), which turns them into accessibility events. Both ways share the id caches and
 * Joining, so a layout change has to clear the old ids before it tells of new tables.
 */
#include "GridsAccessible.h"

#include <QMetaObject>

#include "GridItemsAccessible.h"
#include "ImageWidget.h"

namespace {

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<TImageWidget*>(object)) return new TGridsAccessible(*widget);
  return nullptr;
}

// The interface made when first asked for, and its id kept.
template <typename TMake>
QAccessibleInterface* Kept(QAccessible::Id& id, TMake make) {
  // Registering hands the interface to Qt, which owns it from then on; its ids are never 0, so 0
  // can mean not made yet.
  if (id == 0) id = QAccessible::registerAccessibleInterface(make());
  return QAccessible::accessibleInterface(id);
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

TGridsAccessible::TGridsAccessible(TImageWidget& widget) : QAccessibleWidget(&widget), Surface(widget) {}

TGridsAccessible::~TGridsAccessible() {
  Forget();
  if (Announcement != 0) QAccessible::deleteAccessibleInterface(Announcement);
}

TCellGrids* TGridsAccessible::Grids() const { return Surface.Grids(); }

int TGridsAccessible::Children() const {
  const TCellGrids* grids = Grids();
  // Two grids give three children: tables at 0 and 1, the announcement at 2.
  return grids != nullptr ? grids->GridCount() + 1 : 0;
}

int TGridsAccessible::childCount() const { return Joining.value_or(Children()); }

// The grids, then the announcement.
QAccessibleInterface* TGridsAccessible::child(int index) const {
  // Children() rather than childCount(), so that a table can still be reached while Joining holds
  // the told count down.
  const int count = Children();
  if (index < 0 || index >= count) return nullptr;
  if (index < count - 1) return Table(index);
  return Kept(Announcement, [this] { return new TAnnouncementAccessible(*this); });
}

int TGridsAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < Children(); ++index)
    if (this->child(index) == child) return index;
  return -1;
}

QAccessibleInterface* TGridsAccessible::focusChild() const {
  const TCellGrids* grids = Grids();
  if (grids == nullptr || grids->GridCount() == 0 || !Surface.hasFocus()) return QAccessibleWidget::focusChild();
  return Cell(grids->Cursor());
}

QAccessibleInterface* TGridsAccessible::Table(std::int32_t grid) const {
  if (Tables.size() <= static_cast<std::size_t>(grid)) Tables.resize(static_cast<std::size_t>(grid) + 1, 0);
  return Kept(Tables[static_cast<std::size_t>(grid)], [this, grid] { return new TGridAccessible(*this, grid); });
}

QAccessibleInterface* TGridsAccessible::Cell(TGridPlace place) const {
  // A new key starts with id 0 and is filled at once, which is why Forget() need not test the
  // cells' ids.
  return Kept(Cells[{place.Grid, place.Row, place.Column}], [this, place] { return new TCellAccessible(*this, place); });
}

QRect TGridsAccessible::OnScreen(TPixelBox box) const {
  return {Surface.mapToGlobal(QPoint(box.Left, box.Top)), QSize(box.Right - box.Left, box.Bottom - box.Top)};
}

bool TGridsAccessible::HoldsFocus(TGridPlace place) const {
  const TCellGrids* grids = Grids();
  return grids != nullptr && Surface.hasFocus() && grids->Cursor() == place;
}

void TGridsAccessible::Press(TGridPlace place) const {
  // The posted call captures the widget, not this interface, which may be gone by then; as the
  // call's context, the widget's destruction cancels it.
  TImageWidget& surface = Surface;
  QMetaObject::invokeMethod(
      &surface,
      [&surface, place] {
        if (TImageGrids* input = surface.GridsInput()) input->Press(place);
      },
      Qt::QueuedConnection);
}

void TGridsAccessible::CursorTo(TGridPlace place) const {
  TImageGrids* input = Surface.GridsInput();
  if (input == nullptr || !input->TakesInput()) return;
  // Moved before the focus is taken, so that focusChild() already answers with this cell when the
  // focus arrives.
  input->CursorTo(place);
  Surface.setFocus(Qt::OtherFocusReason);
}

void TGridsAccessible::Publish(const TGridChanges& changes) {
  if (changes.Layout) {
    // The last layout's tables go, with their cells, and new ones come.
    for (const QAccessible::Id id : Tables)
      if (id != 0) Send(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    // Only after the events above, which still need the old interfaces. The announcement's
    // interface outlives the layout.
    Forget();
    // Each new table is told as it joins those told before it: Qt 6.4's bridge places a new
    // child at its parent's childCount(), later ones at its indexOfChild(); both hold so.
    for (std::int32_t grid = 0; grid < Grids()->GridCount(); ++grid) {
      Joining = grid;
      Send(Table(grid), QAccessible::ObjectCreated);
    }
    // childCount() counts everything again, as the lookup of the announcement below relies on.
    Joining.reset();
  }
  for (const TGridPlace& place : changes.Cells) Send(Cell(place), QAccessible::NameChanged);
  if (changes.CursorMoved) PublishFocus();
  if (!changes.Announcement.empty()) {
    QAccessibleInterface* said = child(childCount() - 1);
    static_cast<TAnnouncementAccessible*>(said)->Say(changes.Announcement);
    Send(said, QAccessible::NameChanged);
    // Orca speaks a notification as it is shown, not as its name changes.
    Send(said, QAccessible::ObjectShow);
  }
}

void TGridsAccessible::PublishFocus() {
  const TCellGrids* grids = Grids();
  // Tested anew because the widget posts this call on gaining focus, and may have lost it since.
  if (grids != nullptr && grids->GridCount() > 0 && Surface.hasFocus()) Send(Cell(grids->Cursor()), QAccessible::Focus);
}

void TGridsAccessible::Forget() {
  for (const QAccessible::Id id : Tables)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  for (const auto& [place, id] : Cells) QAccessible::deleteAccessibleInterface(id);
  Tables.clear();
  Cells.clear();
}

void InstallGridsAccessible() { QAccessible::installFactory(InterfaceFor); }

TGridsAccessible* GridsAccessibleOf(TImageWidget& widget) {
  // With nobody listening, no interface is made and callers skip their events.
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<TGridsAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}
