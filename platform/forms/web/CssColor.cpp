#include "CssColor.h"

#include "SystemColors.h"

std::string CssColor(TColor color) {
  if (color == clBtnFace) return "var(--q-btn-face)";
  if (color == clWindowText) return "var(--q-window-text)";
  // Written out by hand: snprintf would bring some 9 KB of formatting code into the page.
  std::string css = "#";
  for (int shift = 20; shift >= 0; shift -= 4) css += "0123456789abcdef"[color >> shift & 0xF];
  return css;
}
