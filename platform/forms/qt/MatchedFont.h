#pragma once

#include <QFont>
#include <cstdint>
#include <string>

// The font of the family at the pixel height. Where the system lacks a family that has a
// metric-compatible twin (Courier New and Liberation Mono, say), the twin stands in, so that
// text keeps the widths its bounds were laid out for.
QFont MatchedFont(const std::string& family, std::int32_t pixelHeight);
