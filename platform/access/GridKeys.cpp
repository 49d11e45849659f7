/*
 * Maps a keystroke to a grid key and keeps no state: held modifiers can rule it out first, then
 * the key picks the result.
 */
#include "GridKeys.h"

std::optional<TGridKey> GridKeyOf(const TKeyStroke& stroke) {
  // kmShift is left out of the mask, or Shift+Tab would end here.
  if ((stroke.Held & (kmCtrl | kmAlt | kmMeta)) != 0) return std::nullopt;
  const bool shift = (stroke.Held & kmShift) != 0;
  switch (stroke.Key) {
    case TKeyCode::Left: return TGridKey::Left;
    case TKeyCode::Right: return TGridKey::Right;
    case TKeyCode::Up: return TGridKey::Up;
    case TKeyCode::Down: return TGridKey::Down;
    case TKeyCode::Home: return TGridKey::Home;
    case TKeyCode::End: return TGridKey::End;
    case TKeyCode::Tab: return shift ? TGridKey::PreviousGrid : TGridKey::NextGrid;
    case TKeyCode::Space:
    case TKeyCode::Enter:
      if (stroke.Repeated) return std::nullopt;
      return TGridKey::Press;
    case TKeyCode::F2:
      if (stroke.Repeated) return std::nullopt;
      return TGridKey::Summary;
  }
  // Every case returns, so only a value outside TKeyCode's enumerators gets here.
  return std::nullopt;
}
