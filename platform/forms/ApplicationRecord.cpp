// What the application object keeps, the same under every front end.
#include "Application.h"

TApplication* Application = nullptr;

// Everything is ready once the object exists; start-up calls this all the same.
void TApplication::Initialize() {}

// The title labels the message boxes; each front end shows the main window's caption itself.
void TApplication::SetTitle(const std::string& title) { TitleText = title; }

const std::string& TApplication::Title() const { return TitleText; }

const std::string& TApplication::IconResource() const { return IconPath; }

void TApplication::SetEndedNotice(const TEndedNotice& notice) { Ended = notice; }

TForm* TApplication::MainForm() const { return Forms.empty() ? nullptr : Forms.front().get(); }

void TApplication::Adopt(std::unique_ptr<TForm> form) { Forms.push_back(std::move(form)); }
