/*
 * Turns the program's arguments into an answer that the caller prints and acts on; nothing is
 * written here. The first argument alone is compared, exactly, with the two known options, and
 * whatever matches neither goes to Refuse. Help and version fill the output text with status 0, a
 * refusal fills the error text with UsageError.
 */
#include "CommandLine.h"

#include <string_view>

#include "Version.h"

namespace {

constexpr int UsageError = 2;

std::string Usage(TTerminalLanguage language) {
  const std::string program = VersionInfo::Executable;
  const std::string product = VersionInfo::ProductName;
  if (language == TTerminalLanguage::Russian)
    return "Использование: " + program + " [--help | --version]\n" + product +
           ": игра в морской бой с компьютером, в собственном окне.\n"
           "Игра не принимает аргументов: сложность выбирается в её меню «Игра».\n"
           "\n"
           "  --help     показать эту справку и выйти\n"
           "  --version  показать версию и выйти\n"
           "\n"
           "Игре нужен графический дисплей: DISPLAY называет дисплей X11, WAYLAND_DISPLAY — дисплей Wayland.\n";
  return "Usage: " + program + " [--help | --version]\n" + product +
         ": a game of sea battle against the computer, in a window of its own.\n"
         "The game takes no arguments: the difficulty is chosen from its «Игра» menu.\n"
         "\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "It needs a graphical display: DISPLAY names the X11 one, WAYLAND_DISPLAY the Wayland one.\n";
}

// A dash followed by at least one more character counts as an option, so "-x" is reported as
// unknown, while "-", "file" and an empty argument are reported as unexpected. The length is
// tested first because front() on an empty view is undefined.
CommandLineAnswer Refuse(std::string_view argument, TTerminalLanguage language) {
  const std::string program = VersionInfo::Executable;
  const std::string given(argument);
  const bool option = argument.size() > 1 && argument.front() == '-';
  if (language == TTerminalLanguage::Russian)
    return {false, UsageError, "",
            program + ": " +
                (option ? "неизвестный параметр «" + given + "»"
                        : "лишний аргумент «" + given + "»: игра не принимает аргументов") +
                "\nПо команде «" + program + " --help» можно получить дополнительную информацию.\n"};
  return {false, UsageError, "",
          program + ": " +
              (option ? "unknown option '" + given + "'"
                      : "unexpected argument '" + given + "': the game takes no arguments") +
              "\nTry '" + program + " --help' for more information.\n"};
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, TTerminalLanguage language) {
  // The default answer has play set and status 0, so a bare start goes on to the game.
  if (argc < 2 || argv == nullptr) return {};
  // A string_view must not be built from a null pointer; a null entry is read as an empty argument
  // and so refused.
  const std::string_view argument = argv[1] == nullptr ? "" : argv[1];
  if (argument == "--help") return {false, 0, Usage(language), ""};
  if (argument == "--version")
    return {false, 0, std::string(VersionInfo::Executable) + " " + VersionInfo::ProductVersion + "\n", ""};
  return Refuse(argument, language);
}
