/*
 * Reads a label back from its live Win32 control, so the form must be shown before the label is
 * read. Font, place and text extent are taken in device pixels and turned into logical ones at the
 * control's working dpi.
 */
#include "ShownLabel.h"

#include <string>

#include "Scale.h"
#include "Win32Driver.h"
#include "Win32Native.h"
#include "WideText.h"
#include "WindowDriver.h"

namespace {

HFONT FontOf(HWND control) { return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

}  // namespace

namespace ShownLabel {

bool Show(TForm& form) { return Driver::ShowAndActivate(form); }

TShownLabel Read(const TLabel& label) {
  const HWND control = TNative::Handle(label);
  // A label whose form was never shown has no window yet; it gives a value-initialised result.
  if (control == nullptr) return {};
  LOGFONTW font{};
  GetObjectW(FontOf(control), sizeof font, &font);
  const UINT dpi = Driver::WorkingDpi(control);

  RECT bounds;
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  wchar_t caption[256];
  const int length = GetWindowTextW(control, caption, 256);
  const HDC context = GetDC(control);
  // A window's common DC starts with the system font, so without this the extent would be measured
  // in the wrong one.
  const HGDIOBJ old = SelectObject(context, FontOf(control));
  SIZE text{};
  GetTextExtentPoint32W(context, caption, length, &text);
  SelectObject(context, old);
  ReleaseDC(control, context);

  // A negative lfHeight is a character height, hence the sign change. Places round down and text
  // extents up: 845 device pixels at 144 dpi give 563 and 564.
  return {Narrow(font.lfFaceName),
          ToLogical(-font.lfHeight, dpi),
          font.lfCharSet == RUSSIAN_CHARSET,
          ToLogical(bounds.left, dpi),
          ToLogical(bounds.top, dpi),
          ToLogical(bounds.right - bounds.left, dpi),
          ToLogical(bounds.bottom - bounds.top, dpi),
          CoveringLogical(text.cx, dpi),
          CoveringLogical(text.cy, dpi)};
}

bool Installed(const std::string& family) {
  LOGFONTW wanted{};
  // Matches the family in whatever character set it has.
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, Wide(family).c_str(), LF_FACESIZE);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted, [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) {
        *reinterpret_cast<bool*>(flag) = true;
        // Zero ends the enumeration at the first match.
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace ShownLabel
