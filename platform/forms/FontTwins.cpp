#include "FontTwins.h"

#include <algorithm>

namespace {

// The Liberation fonts (Debian's fonts-liberation2) share the advance widths of these.
constexpr TFontTwin Twins[] = {
    {"Courier New", "Liberation Mono", TGenericFamily::Monospace},
    {"Arial", "Liberation Sans", TGenericFamily::SansSerif},
    {"Times New Roman", "Liberation Serif", TGenericFamily::Serif},
};

}  // namespace

std::span<const TFontTwin> FontTwins() { return Twins; }

const TFontTwin* FontTwinOf(std::string_view family) {
  const auto found = std::ranges::find(Twins, family, &TFontTwin::Family);
  return found != std::end(Twins) ? found : nullptr;
}
