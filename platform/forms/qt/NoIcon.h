#pragma once

#include <QIcon>

// An icon that shows nothing. A window with no icon of its own shows the application's, so a
// dialog frame or a message box, which the game gives none, is given this one.
QIcon NoIcon();
