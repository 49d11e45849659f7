/*
 * Wraps a fully transparent pixmap in an icon.
 */
#include "NoIcon.h"

#include <QPixmap>

QIcon NoIcon() {
  QPixmap blank(16, 16);
  // A new pixmap's pixels are undefined until filled.
  blank.fill(Qt::transparent);
  return QIcon(blank);
}
