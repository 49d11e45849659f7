#include "AppIcon.h"

// The page carries the picture itself (Pictures.js.in), under this name.
const char* AppIconPath() { return "org.quorvale.seabattle.png"; }
