/*
 * Works on the widened caption: "R&D" comes out as "R&&D".
 */
#include "Mnemonic.h"

#include "WideText.h"

std::wstring WithoutMnemonic(const std::string& caption) {
  std::wstring text;
  for (wchar_t c : Wide(caption)) {
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}
