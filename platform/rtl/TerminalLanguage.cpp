/*
 * Chooses Russian or English from the first locale variable that has a value.
 */
#include "TerminalLanguage.h"

#include <cstdlib>
#include <string_view>

TTerminalLanguage TerminalLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    // "ru_RU.UTF-8" gives "ru"; without a separator the whole value is kept.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // The first value decides: LC_ALL=C means English even under a Russian LANG.
    return language == "ru" ? TTerminalLanguage::Russian : TTerminalLanguage::English;
  }
  return TTerminalLanguage::English;
}

TTerminalLanguage TerminalLanguage() {
  return TerminalLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
