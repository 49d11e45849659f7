#pragma once

// Whether the user's last input was a key rather than a press of the mouse, a finger or a pen:
// focus that arrives while it was a key came by the keyboard. Watched from the first call of
// WatchInputModality on, in every message loop of the thread, the system's own dialog and menu
// loops among them.
void WatchInputModality();
bool LastInputWasKey();
