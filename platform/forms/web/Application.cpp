#include "Application.h"

#include "Page.h"
#include "PageEvents.h"

TApplication* Application = nullptr;

// The page is the application: nothing of it needs holding.
struct TApplication::TImpl {};

TApplication::TApplication(int, char**) : Impl(std::make_unique<TImpl>()) { Application = this; }

TApplication::~TApplication() { Application = nullptr; }

void TApplication::Initialize() {}

void TApplication::SetTitle(const std::string& title) { TitleText = title; }

const std::string& TApplication::Title() const { return TitleText; }

void TApplication::SetIcon(const std::string& resourcePath) {
  IconPath = resourcePath;
  quorvale_set_icon(resourcePath.c_str());
}

const std::string& TApplication::IconResource() const { return IconPath; }

// A page has no desktop entry.
void TApplication::SetDesktopIdentity(const std::string&, const std::string&) {}

TForm* TApplication::MainForm() const { return Forms.empty() ? nullptr : Forms.front().get(); }

// Runs the page's events until the main form closes, then says so on the page.
int TApplication::Run() {
  TForm* mainForm = MainForm();
  if (mainForm == nullptr) return 0;
  mainForm->Show();
  while (mainForm->Visible()) PageEvents::WaitAndDispatch();
  quorvale_show_ended(TitleText.c_str());
  return 0;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { Forms.push_back(std::move(form)); }
