#include "AppIcon.h"

// The name of the icon resource in the program's .rc file (WindowsResource.rc.in).
const char* AppIconPath() { return "IDI_ICON1"; }
