// The application icon, compiled into the program as a Qt resource.
#pragma once

// Resource path of the 64 × 64 picture of the icon, for the window icon and the about box.
// Asking for it also registers the resource, and so keeps the linker from leaving the picture
// out of the program: nothing else needs initialising.
const char* AppIconPath();
