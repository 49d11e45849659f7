#include "ScreenCentre.h"

#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

void CentreOnScreen(QWidget& window) {
  const QRect area = window.screen()->availableGeometry();
  QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area);
  place.moveTopLeft({std::max(place.left(), area.left()), std::max(place.top(), area.top())});
  // The frame is not known before the first showing, so the inside of the window is centred.
  window.setGeometry(place);
}
