// The command line as a terminal user types it: the two answers, and the refusals with their
// status 2, before any window opens.
#include "CommandLine.h"

#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// What --version prints: the program's name and the project's version.
const std::string kVersionLine = std::string("quorvale-seabattle ") + QUORVALE_VERSION + "\n";

// Builds the argv a C program gets: the program's path goes in front, since real arguments start
// at index 1, and a null pointer at the back. The vector is taken by value so that it can grow
// here without touching the caller's list.
CommandLineAnswer Read(std::vector<const char*> arguments, TTerminalLanguage language = TTerminalLanguage::English) {
  arguments.insert(arguments.begin(), "/usr/games/quorvale-seabattle");
  arguments.push_back(nullptr);
  // The count leaves out the closing null: Read({"--help"}) holds three pointers and passes 2.
  return ReadCommandLine(static_cast<int>(arguments.size()) - 1, arguments.data(), language);
}

}  // namespace

// An empty list still passes a count of 1, the program's path alone.
TEST(CommandLine, NoArgumentsPlays) {
  const CommandLineAnswer answer = Read({});
  EXPECT_TRUE(answer.play);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionIsTheProgramNameAndItsProductVersion) {
  const CommandLineAnswer answer = Read({"--version"});
  EXPECT_FALSE(answer.play);
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, kVersionLine);
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpGivesTheUsageAndBothOptions) {
  const CommandLineAnswer answer = Read({"--help"});
  EXPECT_FALSE(answer.play);
  EXPECT_EQ(answer.status, 0);
  // rfind from position 0 can match only at index 0, so this tests how the text begins without
  // searching the rest of it.
  EXPECT_EQ(answer.out.rfind("Usage: quorvale-seabattle [--help | --version]\n", 0), 0u) << answer.out;
  // The line break and two spaces tie each option to a line of its own; its mention in the usage
  // line does not match.
  for (const char* text : {"\n  --help ", "\n  --version ", "DISPLAY", "WAYLAND_DISPLAY"})
    EXPECT_NE(answer.out.find(text), std::string::npos) << text;
  EXPECT_EQ(answer.err, "");
}

// The first argument decides, as with the GNU tools.
TEST(CommandLine, FirstArgumentDecides) {
  EXPECT_EQ(Read({"--version", "--help"}).out, kVersionLine);
  // What follows a known option is not even checked: --bogus, refused when it comes first, leaves
  // the status at 0 here.
  EXPECT_EQ(Read({"--help", "--bogus"}).status, 0);
  EXPECT_EQ(Read({"--bogus", "--help"}).status, 2);
}

TEST(CommandLine, AnythingElseIsRefusedWithStatus2InTheTerminalsLanguage) {
  constexpr auto en = TTerminalLanguage::English;
  constexpr auto ru = TTerminalLanguage::Russian;
  const std::string tryEnglish = "Try 'quorvale-seabattle --help' for more information.\n";
  const std::string tryRussian = "По команде «quorvale-seabattle --help» можно получить дополнительную информацию.\n";
  // problem is the first line of the refusal only; the hint that follows depends on the language
  // alone and is added in the loop.
  struct Case {
    const char* argument;
    TTerminalLanguage language;
    const char* problem;
  };
  // A dash with something after it is an unknown option, while a lone "-" and an empty string
  // count as arguments. Options match as whole words, so --version=2 is not taken for --version.
  const Case cases[] = {
      {"--bogus", en, "quorvale-seabattle: unknown option '--bogus'\n"},
      {"-h", en, "quorvale-seabattle: unknown option '-h'\n"},
      // Qt's own options are not taken either: the game hands Qt no arguments.
      {"-platform", en, "quorvale-seabattle: unknown option '-platform'\n"},
      {"--version=2", en, "quorvale-seabattle: unknown option '--version=2'\n"},
      {"game.txt", en, "quorvale-seabattle: unexpected argument 'game.txt': the game takes no arguments\n"},
      {"-", en, "quorvale-seabattle: unexpected argument '-': the game takes no arguments\n"},
      {"", en, "quorvale-seabattle: unexpected argument '': the game takes no arguments\n"},
      {"--bogus", ru, "quorvale-seabattle: неизвестный параметр «--bogus»\n"},
      {"-", ru, "quorvale-seabattle: лишний аргумент «-»: игра не принимает аргументов\n"},
      {"game.txt", ru, "quorvale-seabattle: лишний аргумент «game.txt»: игра не принимает аргументов\n"},
  };
  for (const Case& c : cases) {
    const CommandLineAnswer answer = Read({c.argument}, c.language);
    EXPECT_FALSE(answer.play) << c.argument;
    EXPECT_EQ(answer.status, 2) << c.argument;
    EXPECT_EQ(answer.out, "") << c.argument;
    // For "-h" in English the whole of err is the unknown option line followed by tryEnglish,
    // compared exactly, line breaks included.
    EXPECT_EQ(answer.err, std::string(c.problem) + (c.language == ru ? tryRussian : tryEnglish)) << c.argument;
  }
}

// A Russian locale gets the help in Russian; the version reads the same in every language.
TEST(CommandLine, InRussianTheHelpIsRussian) {
  constexpr auto russian = TTerminalLanguage::Russian;
  const CommandLineAnswer help = Read({"--help"}, russian);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Использование: quorvale-seabattle [--help | --version]\n", 0), 0u) << help.out;
  // The padding puts both descriptions in one column: 6 letters and 5 spaces for --help, 9 and 2
  // for --version, 11 either way.
  for (const char* text : {"\n  --help     показать", "\n  --version  показать", "DISPLAY", "WAYLAND_DISPLAY"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  // Rules out an English usage text printed along with the Russian one.
  EXPECT_EQ(help.out.find("Usage"), std::string::npos);
  EXPECT_EQ(Read({"--version"}, russian).out, kVersionLine);
}
