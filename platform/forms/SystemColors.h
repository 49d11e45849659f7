#pragma once

#include "Canvas.h"

// Colours that name a part of the desktop's scheme rather than an RGB value. They lie outside
// the 0xRRGGBB range, so no drawing on a canvas can take one for a colour of its own; each front
// end resolves them from its desktop (its palette, its system colours, its page's CSS) and
// follows a change of scheme while the program runs.
constexpr TColor clSystemColor = 0xFF000000;
// The face of windows and dialogs: the background of a form's client area.
constexpr TColor clBtnFace = clSystemColor | 0x0F;
// The text drawn on that face: the labels' colour.
constexpr TColor clWindowText = clSystemColor | 0x08;

constexpr bool IsSystemColor(TColor color) { return (color & clSystemColor) == clSystemColor; }
