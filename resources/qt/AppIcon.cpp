#include "AppIcon.h"

#include <QtGlobal>

const char* AppIconPath() {
  // Registering again is harmless: Qt keeps one copy of each resource tree.
  Q_INIT_RESOURCE(icons);
  return QUORVALE_ICON_RESOURCE;
}
