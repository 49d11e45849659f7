#pragma once

#include <string>

// The family to ask Windows for. Where the system lacks a family that has a metric-compatible
// twin (Courier New and Liberation Mono, say), as Wine does, the twin stands in, so that text
// keeps the widths its bounds were laid out for; the system's own fallback would pick a
// proportional face.
std::wstring MatchedFamily(const std::string& family);
