#include "Application.h"

#include "Page.h"
#include "PageEvents.h"

// The page is the application: nothing of it needs holding.
struct TApplication::TImpl {};

TApplication::TApplication(int, char**, const TNoDisplayText&) : Impl(std::make_unique<TImpl>()) { Application = this; }

TApplication::~TApplication() { Application = nullptr; }

void TApplication::SetIcon(const std::string& resourcePath) {
  IconPath = resourcePath;
  quorvale_set_icon(resourcePath.c_str());
}

// A page has no desktop entry.
void TApplication::SetDesktopIdentity(const std::string&, const std::string&) {}

// Runs the page's events until the main form closes, then says so on the page.
int TApplication::Run() {
  TForm* mainForm = MainForm();
  if (mainForm == nullptr) return 0;
  mainForm->Show();
  while (mainForm->Visible()) PageEvents::WaitAndDispatch();
  quorvale_show_ended(TitleText.c_str(), Ended.Text.c_str(), Ended.RestartCaption.c_str(), Ended.Width, Ended.Padding,
                      Ended.FontPixels);
  return 0;
}
