#pragma once

#include <span>
#include <string_view>

// The kind of face a family and its twin both are, for a system that falls back by kind.
enum class TGenericFamily { SansSerif, Serif, Monospace };

struct TFontTwin {
  std::string_view Family;
  std::string_view Twin;
  TGenericFamily Generic;
};

// Families the forms name whose advance widths a free font shares: where the system lacks the
// family, its twin stands in, so that text keeps the widths its bounds were laid out for. Each
// front end reads this one table; the system's own fallback would pick any face, often a
// proportional one for a monospaced family.
std::span<const TFontTwin> FontTwins();

// The entry for the family as the forms name it, or nullptr when it has no twin.
const TFontTwin* FontTwinOf(std::string_view family);
