#pragma once

#include <cstdint>
#include <optional>

#include "CellGrids.h"

// The keys the grids read. Each front end names its own key codes as these and reports the
// modifiers held and the key's repeat; which grid key that makes, if any, is decided here alone,
// so that the same keys do the same on every platform.
enum class TKeyCode { Left, Right, Up, Down, Home, End, Tab, Space, Enter, F2 };

// The modifier keys held: an or-ing of the km* flags.
using TKeyModifiers = std::uint32_t;
constexpr TKeyModifiers kmShift = 1u << 0;
constexpr TKeyModifiers kmCtrl = 1u << 1;
constexpr TKeyModifiers kmAlt = 1u << 2;
// The logo key: Windows', Super, a Mac's Command.
constexpr TKeyModifiers kmMeta = 1u << 3;

// A key going down, as the platform reports it.
struct TKeyStroke {
  TKeyCode Key = TKeyCode::Left;
  TKeyModifiers Held = 0;
  // Sent by the key's repeat while it is held, not by a press of its own.
  bool Repeated = false;
};

// The grid key of a stroke, or none for a stroke the grids leave to the window:
// - the arrows, Home and End move the cursor, Tab goes to the next grid and Shift+Tab to the
//   previous one, Space and Enter press the cursor's cell, and F2 says what the grids hold;
// - Shift changes nothing but Tab's way: the grids select nothing, so Shift with an arrow, Space
//   or Enter does what the key alone does, as a player who holds it by habit expects;
// - with Ctrl, Alt or the logo key held no key is the grids': such keys belong to the menus
//   (Alt), the window system (Alt+Tab, the logo key), the browser (Ctrl+Tab, Alt+Left) and the
//   screen reader's own commands, which must reach them as if the grids were not there;
// - a key's repeat moves again, but never presses, nor says the sum again: a held Enter would
//   otherwise close the box its press opened and press again behind it.
std::optional<TGridKey> GridKeyOf(const TKeyStroke& stroke);
