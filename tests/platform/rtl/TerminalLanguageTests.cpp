/*
 * Checks how the terminal language follows from three locale settings, passed in as arguments, so
 * the test neither reads nor changes the environment of its own process. A table lists the
 * settings with the language expected.
 */
#include <gtest/gtest.h>

#include "TerminalLanguage.h"

namespace {

TEST(TerminalLanguage, IsTheLanguageOfTheLocaleThatPosixPicksForMessages) {
  struct Case {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    TTerminalLanguage Expected;
  };
  constexpr auto ru = TTerminalLanguage::Russian;
  constexpr auto en = TTerminalLanguage::English;
  // A null pointer stands for a variable that is not set. The first one that is set and not empty
  // decides alone: "C" in LcAll gives English even when both others ask for Russian.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, en},
      {nullptr, nullptr, "ru_RU.UTF-8", ru},
      {nullptr, nullptr, "ru", ru},
      {nullptr, nullptr, "ru_UA.UTF-8@euro", ru},
      {nullptr, nullptr, "ru.UTF-8", ru},
      {nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, "C.UTF-8", en},
      // Languages that only begin with the same letters.
      {nullptr, nullptr, "rue_UA", en},
      {nullptr, nullptr, "russian", en},
      // LC_ALL over LC_MESSAGES over LANG, whichever way round they differ.
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", en},
      {"ru_RU.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", ru},
      {nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", en},
      {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", ru},
      // An empty variable counts as unset.
      {"", "", "ru_RU.UTF-8", ru},
      {"", "ru_RU.UTF-8", "", ru},
  };
  // Streaming a null C string is not allowed, so the message shows "-" instead.
  for (const Case& c : cases)
    EXPECT_EQ(TerminalLanguage(c.LcAll, c.LcMessages, c.Lang), c.Expected)
        << (c.LcAll ? c.LcAll : "-") << " " << (c.LcMessages ? c.LcMessages : "-") << " " << (c.Lang ? c.Lang : "-");
}

}  // namespace
