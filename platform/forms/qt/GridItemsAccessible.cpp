/*
 * Answers a screen reader's questions about the grids and their cells, and links the announcement
 * to its parent. A grid or cell item stores only a reference to the shared owner and its own fixed
 * position, and looks up the live grids through the owner on each call. Reads of names, bounds and
 * sizes sit behind isValid(), since the grids may be gone or smaller by then; an invalid item
 * gives empty text, an empty rectangle or no children. Actions travel back through the owner.
 */
#include "GridItemsAccessible.h"

#include <QWidget>

#include "GridsAccessible.h"

namespace {

QString TextOf(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

bool TGridAccessible::isValid() const {
  const TCellGrids* grids = Owner.Grids();
  return grids != nullptr && Grid < grids->GridCount();
}

QWindow* TGridAccessible::window() const { return Owner.window(); }

QAccessibleInterface* TGridAccessible::childAt(int x, int y) const {
  for (int index = 0; index < childCount(); ++index)
    if (QAccessibleInterface* cell = child(index); cell->rect().contains(x, y)) return cell;
  return nullptr;
}

QAccessibleInterface* TGridAccessible::parent() const { return const_cast<TGridsAccessible*>(&Owner); }

QAccessibleInterface* TGridAccessible::child(int index) const {
  const int side = Side();
  // Without a valid grid Side() is 0, so every index is turned away here, before the division by
  // side.
  if (index < 0 || index >= side * side) return nullptr;
  // Cells are numbered row by row: with a side of 10, index 23 is row 2, column 3.
  return Owner.Cell({Grid, index / side, index % side});
}

int TGridAccessible::childCount() const { return Side() * Side(); }

int TGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Compares addresses, so a child is found only if the owner hands out the same object for a
  // place each time.
  for (int index = 0; index < childCount(); ++index)
    if (this->child(index) == child) return index;
  return -1;
}

QString TGridAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return TextOf(Owner.Grids()->GridName(Grid));
}

QRect TGridAccessible::rect() const { return isValid() ? Owner.OnScreen(Owner.Grids()->GridBounds(Grid)) : QRect(); }

QAccessible::State TGridAccessible::state() const { return {}; }

void* TGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The table base lies at its own address within the object, so the cast must come before the
  // conversion to void*.
  return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

QAccessibleInterface* TGridAccessible::cellAt(int row, int column) const {
  const int side = Side();
  if (row < 0 || column < 0 || row >= side || column >= side) return nullptr;
  return Owner.Cell({Grid, row, column});
}

int TGridAccessible::Side() const { return isValid() ? Owner.Grids()->GridSide() : 0; }

bool TCellAccessible::isValid() const {
  const TCellGrids* grids = Owner.Grids();
  // Place never changes but the layout can, so the same cell may stop being valid and later become
  // valid again.
  if (grids == nullptr || Place.Grid >= grids->GridCount()) return false;
  const std::int32_t side = grids->GridSide();
  return Place.Row < side && Place.Column < side;
}

QWindow* TLeafAccessible::window() const { return Owner.window(); }

QAccessibleInterface* TCellAccessible::parent() const { return Owner.Table(Place.Grid); }

// The label alone: Orca reads a cell's description after its name, and the label already
// says the state.
QString TCellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return TextOf(Owner.Grids()->CellLabel(Place));
}

QRect TCellAccessible::rect() const { return isValid() ? Owner.OnScreen(Owner.Grids()->CellBounds(Place)) : QRect(); }

QAccessible::State TCellAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.focused = Owner.HoldsFocus(Place);
  return state;
}

void* TCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TableCellInterface:
      return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
      return static_cast<QAccessibleActionInterface*>(this);
    default:
      return nullptr;
  }
}

QString TCellAccessible::localizedActionName(const QString& actionName) const {
  // Only the press is named by the grids; other actions, and a press on an invalid cell, get Qt's
  // own wording.
  if (actionName == pressAction() && isValid()) return TextOf(Owner.Grids()->PressName());
  return QAccessibleActionInterface::localizedActionName(actionName);
}

void TCellAccessible::doAction(const QString& actionName) {
  // A screen reader may still hold a cell that the layout has dropped; its actions do nothing.
  if (!isValid()) return;
  if (actionName == pressAction())
    Owner.Press(Place);
  else if (actionName == setFocusAction())
    Owner.CursorTo(Place);
}

QAccessibleInterface* TAnnouncementAccessible::parent() const { return const_cast<TGridsAccessible*>(&Owner); }
