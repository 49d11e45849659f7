#pragma once

// Whether the user's last input was a key rather than a press of the mouse, a touch or a pen:
// focus that arrives while it was a key came by the keyboard. Watched from the first call of
// WatchInputModality on, for the whole application.
void WatchInputModality();
bool LastInputWasKey();
