#include "CommandLine.h"

#include <string_view>

#include "Version.h"

namespace {

constexpr int UsageError = 2;

std::string Usage() {
  const std::string program = VersionInfo::Executable;
  return "Usage: " + program + " [--help | --version]\n" +
         std::string(VersionInfo::ProductName) +
         ": a game of sea battle against the computer, in a window of its own.\n"
         "The game takes no arguments: the difficulty is chosen from its «Игра» menu.\n"
         "\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "It needs a graphical display: DISPLAY names the X11 one, WAYLAND_DISPLAY the Wayland one.\n";
}

CommandLineAnswer Refuse(const std::string& problem) {
  const std::string program = VersionInfo::Executable;
  return {false, UsageError, "",
          program + ": " + problem + "\nTry '" + program + " --help' for more information.\n"};
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv) {
  if (argc < 2 || argv == nullptr) return {};
  const std::string_view argument = argv[1] == nullptr ? "" : argv[1];
  if (argument == "--help") return {false, 0, Usage(), ""};
  if (argument == "--version")
    return {false, 0, std::string(VersionInfo::Executable) + " " + VersionInfo::ProductVersion + "\n", ""};
  if (argument.size() > 1 && argument.front() == '-') return Refuse("unknown option '" + std::string(argument) + "'");
  return Refuse("unexpected argument '" + std::string(argument) + "': the game takes no arguments");
}
