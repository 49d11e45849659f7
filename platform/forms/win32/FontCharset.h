#pragma once

#include <cstdint>

#include "StdCtrls.h"

// The character set of a Windows font (LOGFONT's lfCharSet) for the platform's. Its own file,
// since windows.h defines the same names as macros.
std::uint8_t NativeCharset(TFontCharset charset);
