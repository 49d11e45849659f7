#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "Canvas.h"

// The colours the desktop's theme gives forms and their text, as the application has them now.
inline TColor DesktopFace() { return QApplication::palette().color(QPalette::Window).rgb() & RGB_MASK; }
inline TColor DesktopInk() { return QApplication::palette().color(QPalette::WindowText).rgb() & RGB_MASK; }

// A dark theme, as GTK's Adwaita-dark or a dark qt6ct scheme gives it: light text on a dark face.
inline QPalette DarkPalette() {
  QPalette dark = QApplication::palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(group, QPalette::WindowText, QColor(0xF2, 0xF2, 0xF2));
    dark.setColor(group, QPalette::Button, QColor(0x3C, 0x3C, 0x3C));
    dark.setColor(group, QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF2));
  }
  return dark;
}

// The application's palette is the desktop's theme; a test that changes it puts it back.
class TPaletteRestorer {
public:
  TPaletteRestorer() : Saved(QApplication::palette()) {}
  ~TPaletteRestorer() { QApplication::setPalette(Saved); }
  TPaletteRestorer(const TPaletteRestorer&) = delete;
  TPaletteRestorer& operator=(const TPaletteRestorer&) = delete;

private:
  QPalette Saved;
};
