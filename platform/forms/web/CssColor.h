#pragma once

#include <string>

#include "Canvas.h"

// A colour as the page's CSS writes it: an RGB colour as #rrggbb, a system colour as the page's
// variable for it (page/Page.css), which follows the browser's light or dark scheme.
std::string CssColor(TColor color);
