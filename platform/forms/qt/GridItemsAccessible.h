#pragma once

#include <QAccessibleInterface>
#include <string>

#include "CellGrids.h"

class TGridsAccessible;

// A grid of the control: a grouping of its cells with a table's rows and columns. Its role is
// no table's, as Orca reads the whole row of a table at every row the focus goes to, and a
// board's row is no record: each cell's name says its own row and column.
class TGridAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
  // The number is stored unchecked; isValid tells at each query whether such a grid exists.
  TGridAccessible(const TGridsAccessible& owner, std::int32_t grid) : Owner(owner), Grid(grid) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  // The grids have no selection: the queries here report none, and the requests to select or
  // unselect are refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  // Grids are square, so one side serves for both counts.
  int columnCount() const override { return Side(); }
  int rowCount() const override { return Side(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The table keeps no copy of its cells, so a model change leaves nothing to renew.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
  int Side() const;

  const TGridsAccessible& Owner;
  // Constant, since the owner keeps this interface under the number; another grid gets another
  // interface.
  const std::int32_t Grid;
};

// An item of the grids with no children of its own, in the window of the grids.
class TLeafAccessible : public QAccessibleInterface {
public:
  explicit TLeafAccessible(const TGridsAccessible& owner) : Owner(owner) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

protected:
  const TGridsAccessible& Owner;
};

// A cell: its label («В2, пусто») for a name, the press, and the focus, which AT-SPI's grab-focus
// gives it.
class TCellAccessible : public TLeafAccessible,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
  // The place is kept for the cell's whole life, even if the grids shrink and make it invalid.
  TCellAccessible(const TGridsAccessible& owner, TGridPlace place) : TLeafAccessible(owner), Place(place) {}

  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // A cell cannot be selected; the cursor is reported as focus in state() instead.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Counted from zero within the cell's own grid.
  int columnIndex() const override { return Place.Column; }
  int rowIndex() const override { return Place.Row; }
  // No cell is merged with another, so each spans one column and one row.
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is the parent, so both routes lead to the same interface.
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  QString localizedActionName(const QString& actionName) const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  const TGridPlace Place;
};

// What a screen reader speaks of the last change: a notification shown anew with each.
class TAnnouncementAccessible : public TLeafAccessible {
public:
  using TLeafAccessible::TLeafAccessible;

  // Only stores the text. The caller must send the events afterwards, or no tool learns of the
  // change.
  void Say(const std::string& text) { Said = QString::fromStdString(text); }

  // Valid even when the grids change, because the text is held here and not read from them.
  bool isValid() const override { return true; }
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Said : QString(); }
  // Empty, as the announcement is spoken and takes up no place on the screen.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

private:
  QString Said;
};
