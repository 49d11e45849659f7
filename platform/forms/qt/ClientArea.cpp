/*
 * Gives the chosen children the area's whole rectangle, holding them by weak pointers so that a
 * deleted one is skipped.
 */
#include "ClientArea.h"

TClientArea::TClientArea(QWidget* parent) : QWidget(parent) {}

void TClientArea::SetFilled(QWidget& child, bool filled) {
  // Removing the child first keeps a repeated fill from listing it twice.
  std::erase_if(Filled, [&](const QPointer<QWidget>& widget) { return widget.isNull() || widget == &child; });
  if (filled) {
    Filled.emplace_back(&child);
    child.setGeometry(rect());
  }
}

void TClientArea::FitFilled() {
  for (const QPointer<QWidget>& child : Filled)
    if (!child.isNull()) child->setGeometry(rect());
}
