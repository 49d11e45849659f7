#pragma once

#include "WinApi.h"

// One message of an event loop, as every loop of this front end hands it on: keys that move
// and press the buttons of a form or a dialog go to it first.
void DispatchWithDialogKeys(MSG& message);
