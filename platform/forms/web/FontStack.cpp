/*
 * Builds a CSS font-family list around the twin looked up for the family; the closing generic
 * keyword stays unquoted, because CSS would take a quoted one for the name of a font.
 */
#include "FontStack.h"

#include "FontTwins.h"

namespace {

std::string Quoted(std::string_view family) { return "\"" + std::string(family) + "\""; }

const char* GenericName(TGenericFamily generic) {
  switch (generic) {
    case TGenericFamily::Monospace: return "monospace";
    case TGenericFamily::Serif: return "serif";
    case TGenericFamily::SansSerif: return "sans-serif";
  }
  // Reached only for a value that is none of the three cases above.
  return "sans-serif";
}

}  // namespace

std::string FontStack(const std::string& family) {
  const TFontTwin* twin = FontTwinOf(family);
  if (twin == nullptr) return Quoted(family) + ", \"Liberation Sans\", Arial, sans-serif";
  return Quoted(family) + ", " + Quoted(twin->Twin) + ", " + GenericName(twin->Generic);
}
