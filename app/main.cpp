/*
 * Answers the command line first, and builds the application only if the game is to be played. The
 * title, icon, identity and notice are set before the two forms are created, and Run supplies the
 * exit status.
 */
#include <cstdio>

#include "AppIcon.h"
#include "Application.h"
#include "CommandLine.h"
#include "EndedNotice.h"
#include "NoDisplayText.h"
#include "TerminalLanguage.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Version.h"

int main(int argc, char** argv) {
  const CommandLineAnswer command = ReadCommandLine(argc, argv, TerminalLanguage());
  // Returning before TApplication is constructed lets --help and --version work without a display.
  if (!command.play) {
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    return command.status;
  }
  TApplication application(argc, argv, [](const std::string& displaysNamed) {
    return NoDisplayText(displaysNamed, TerminalLanguage());
  });
  Application->Initialize();
  Application->SetTitle(GameTitle);
  Application->SetIcon(AppIconPath());
  Application->SetDesktopIdentity(VersionInfo::ApplicationId, VersionInfo::ProductVersion);
  Application->SetEndedNotice(GameEndedNotice());
  Application->CreateForm(Form1);
  Application->CreateForm(AboutBox);
  return Application->Run();
}
