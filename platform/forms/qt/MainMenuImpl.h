#pragma once

#include <QMenuBar>
#include <QPointer>

#include "Menus.h"

// The bar is made by the menu and handed to a form, which takes it as a child; whichever of
// the two goes first deletes it.
struct TMainMenu::TImpl {
  QPointer<QMenuBar> Bar;
};
