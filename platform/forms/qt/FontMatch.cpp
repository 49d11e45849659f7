/*
 * Makes a font of a given family and pixel height, once substitutes are named for three families
 * that may not be installed.
 */
#include "FontMatch.h"

#include <QString>

namespace {

// The Liberation fonts (Debian's fonts-liberation2) share the advance widths of these.
void RegisterMetricTwins() {
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace

QFont MatchedFont(const std::string& family, std::int32_t pixelHeight) {
  // The static's initializer runs on the first call alone, so later calls add no further
  // substitutions.
  [[maybe_unused]] static const bool registered = (RegisterMetricTwins(), true);
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixelHeight);
  return font;
}
