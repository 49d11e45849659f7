#pragma once

#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "Menus.h"

// The bar is made by the menu and handed to a form, which takes it as a child; whichever of
// the two goes first deletes it.
struct TMainMenu::TImpl {
  QPointer<QMenuBar> Bar;
  // The menu's items in order. The bar holds only those visible: Qt's screen-reader interface
  // lists every action of a bar, hidden ones and their submenus included.
  std::vector<QAction*> Items;
  // What the items' connections live with; not the bar, which drops every connection of an
  // action taken out of it.
  QObject Watch;

  void ShowVisibleItems();
};
