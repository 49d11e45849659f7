#pragma once

class QWidget;

// Moves a top-level window so that it sits in the middle of its screen's work area, its
// top-left corner kept on the screen when the window is larger than the area.
void CentreOnScreen(QWidget& window);
