#pragma once

#include <QAccessibleWidget>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "CellGrids.h"

class TImageWidget;

// What a screen reader finds in a picture control that carries grids of cells: a table for each
// grid, a cell with one press action for each of its places, and a notification that speaks the
// announcement of each change. Tables and cells have no object of their own; the control's
// interface makes them when first asked and, when the grids' layout changes, tells that the
// tables went and new ones came.
class TGridsAccessible : public QAccessibleWidget {
public:
  explicit TGridsAccessible(TImageWidget& widget);
  ~TGridsAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

  // Null while the control carries no grids.
  TCellGrids* Grids() const;
  QAccessibleInterface* Table(std::int32_t grid) const;
  QAccessibleInterface* Cell(TGridPlace place) const;
  // A box of the surface on the screen.
  QRect OnScreen(TPixelBox box) const;
  // The cursor's cell, while the control holds the keyboard focus.
  bool HoldsFocus(TGridPlace place) const;
  // Posted, so that a box the press opens does not hold up the screen reader's call.
  void Press(TGridPlace place) const;
  // The screen reader's focus put on the cell: the cursor goes there, and the control takes the
  // keyboard's focus if it had it not.
  void CursorTo(TGridPlace place) const;

  // Tells the screen reader what changed.
  void Publish(const TGridChanges& changes);
  void PublishFocus();

private:
  // The tables and the announcement, whatever has been told.
  int Children() const;
  void Forget();

  TImageWidget& Surface;
  // Made on demand; 0 where not made yet.
  mutable std::vector<QAccessible::Id> Tables;
  // By grid, row and column: a cell keeps its interface while it lies inside its grid.
  mutable std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, QAccessible::Id> Cells;
  mutable QAccessible::Id Announcement = 0;
  // While a new layout's tables are told: those told so far, all that childCount() counts.
  std::optional<int> Joining;
};

// Makes the interfaces of the picture controls; after the application object exists.
void InstallGridsAccessible();

// The interface of the control, when a screen reader is listening.
TGridsAccessible* GridsAccessibleOf(TImageWidget& widget);
