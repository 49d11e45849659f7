#include "MatchedFont.h"

#include "MatchedFamily.h"
#include "Scale.h"

TFontHandle MatchedFont(const std::string& family, std::int32_t pixelHeight, std::uint32_t dpi, TFontCharset charset) {
  const BYTE script = charset == TFontCharset::Russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
  // A negative height is that of the characters, the em, rather than of the whole cell.
  return TFontHandle(CreateFontW(-ToDevice(pixelHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, script,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 MatchedFamily(family).c_str()));
}
