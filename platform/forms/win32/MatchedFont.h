#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "StdCtrls.h"
#include "WinApi.h"

struct TFontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};

// A font that its owner deletes when it lets it go.
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TFontDeleter>;

// The family, or its metric twin where it is missing (MatchedFamily), at a height of logical
// pixels on a screen of the dpi. The charset picks the face for a script where a family has
// faces for several.
TFontHandle MatchedFont(const std::string& family, std::int32_t pixelHeight, std::uint32_t dpi,
                        TFontCharset charset = TFontCharset::Default);
