/*
 * Makes a font from a family and a pixel height, with the twins registered as Qt's substitutes
 * beforehand.
 */
#include "MatchedFont.h"

#include <QString>

#include "FontTwins.h"

namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void RegisterMetricTwins() {
  for (const TFontTwin& twin : FontTwins()) QFont::insertSubstitution(FromView(twin.Family), FromView(twin.Twin));
}

}  // namespace

QFont MatchedFont(const std::string& family, std::int32_t pixelHeight) {
  // The static's initialiser runs on the first call only, so the substitutions are entered once.
  [[maybe_unused]] static const bool registered = (RegisterMetricTwins(), true);
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixelHeight);
  return font;
}
