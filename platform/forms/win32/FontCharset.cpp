#include "FontCharset.h"

// The values of wingdi.h's RUSSIAN_CHARSET and DEFAULT_CHARSET.
std::uint8_t NativeCharset(TFontCharset charset) { return charset == RUSSIAN_CHARSET ? 204 : 1; }
