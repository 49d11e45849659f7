#include "FontTwins.h"

#include <algorithm>
#include <iterator>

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
  // std::find_if, not std::ranges: emscripten's libc++ has no ranges yet.
  const auto found = std::find_if(std::begin(Twins), std::end(Twins),
                                  [family](const TFontTwin& twin) { return twin.Family == family; });
  return found != std::end(Twins) ? found : nullptr;
}
