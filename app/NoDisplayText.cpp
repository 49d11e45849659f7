/*
 * Picks one of four messages, by language and by whether any display was named: with "DISPLAY=:0"
 * the English one begins "cannot open the display (DISPLAY=:0)". The text carries neither the
 * program's name nor a closing newline.
 */
#include "NoDisplayText.h"

std::string NoDisplayText(const std::string& displaysNamed, TTerminalLanguage language) {
  if (language == TTerminalLanguage::Russian)
    return displaysNamed.empty() ? "нет дисплея: задайте DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)"
                                 : "не удаётся открыть дисплей (" + displaysNamed +
                                       "): задайте в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) работающий дисплей";
  return displaysNamed.empty() ? "no display to open: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"
                               : "cannot open the display (" + displaysNamed +
                                     "): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display";
}
