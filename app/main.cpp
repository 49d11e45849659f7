#include "AppIcon.h"
#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Version.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->Initialize();
  Application->SetTitle(GameTitle);
  Application->SetIcon(AppIconPath());
  Application->SetDesktopIdentity(VersionInfo::ApplicationId, VersionInfo::ProductVersion);
  Application->CreateForm(Form1);
  Application->CreateForm(AboutBox);
  return Application->Run();
}
