#pragma once

// Tells a screen reader what a form's window is: a frame, or a dialog for a form with a dialog's
// frame (the about box), whose texts a screen reader reads as it opens. Qt takes the plain widget
// behind a form for a filler, as it would any part of a window. After the application object
// exists.
void InstallFormAccessible();
