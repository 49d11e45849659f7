/*
 * Picks the font family to ask for: the wanted one, unless it is missing and its listed twin is
 * installed.
 */
#include "MatchedFamily.h"

#include "FontTwins.h"
#include "WideText.h"
#include "WinApi.h"

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool Installed(const std::wstring& family) {
  LOGFONTW font{};
  font.lfCharSet = DEFAULT_CHARSET;
  // Cuts a longer name to 31 characters and the closing null.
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
  const TFontTwin* twin = FontTwinOf(family);
  if (twin == nullptr || Installed(wanted)) return wanted;
  const std::wstring standIn = Wide(std::string(twin->Twin));
  // With neither installed, the wanted name goes back unchanged.
  return Installed(standIn) ? standIn : wanted;
}
