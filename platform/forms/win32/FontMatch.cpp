/*
 * Replaces a font family that is not installed with one of equal advance widths, so that text
 * keeps its measured width; any other name passes through unchanged.
 */
#include "FontMatch.h"

#include <utility>

#include "WideText.h"
#include "WinApi.h"

namespace {

// The Liberation fonts (Debian's fonts-liberation2) share the advance widths of these.
constexpr std::pair<const wchar_t*, const wchar_t*> MetricTwins[] = {
    {L"Courier New", L"Liberation Mono"},
    {L"Arial", L"Liberation Sans"},
    {L"Times New Roman", L"Liberation Serif"},
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool Installed(const std::wstring& family) {
  LOGFONTW font{};
  font.lfCharSet = DEFAULT_CHARSET;
  // Cuts a longer name to the 31 characters and the null that the field holds.
  lstrcpynW(font.lfFaceName, family.c_str(), LF_FACESIZE);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &font, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

std::wstring MatchedFamily(const std::string& family) {
  const std::wstring wanted = Wide(family);
  for (const auto& [original, twin] : MetricTwins)
    if (wanted == original && !Installed(wanted) && Installed(twin)) return twin;
  return wanted;
}
