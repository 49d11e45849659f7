#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWindow>

// Whether the window manager is given an icon that shows nothing; given none, it shows the
// application's.
inline bool BlankIcon(const QWindow& window) {
  const QImage icon = window.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  if (icon.isNull()) return false;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (qAlpha(icon.pixel(x, y)) != 0) return false;
  return true;
}
