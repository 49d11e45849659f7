#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "Native.h"

// What stays on screen once the main form has closed, where anything stays (the browser's page):
// a line and a button that starts the program again, in the program's words and sizes.
struct TEndedNotice {
  std::string Text;
  std::string RestartCaption;
  std::int32_t Width = 0;
  std::int32_t Padding = 0;
  std::int32_t FontPixels = 0;
};

// What the program says on its terminal where a desktop front end finds no display to open,
// given the displays that the environment names ("" for none): one sentence, in the terminal's
// language.
using TNoDisplayText = std::function<std::string(const std::string& displaysNamed)>;

// The application object: owns the front end's application and every form it creates, and
// runs the event loop. One exists per process; Application points at it while it lives.
class TApplication {
public:
  // The program takes no command line: only the program name reaches the front end. Where the
  // front end can reach no display, the program ends with its name and the text on the terminal
  // and the status 1; without a text the toolkit's own report stands.
  TApplication(int argc, char** argv, const TNoDisplayText& noDisplay = {});
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // The title labels the taskbar button and every message box.
  void SetTitle(const std::string& title);
  const std::string& Title() const;

  // The icon shown by every window's title bar and the taskbar, named as the front end's
  // resources name it.
  void SetIcon(const std::string& resourcePath);
  const std::string& IconResource() const;

  // How the desktop knows the program: the id of its desktop entry (so that Wayland and the
  // taskbar find its icon) and its version.
  void SetDesktopIdentity(const std::string& applicationId, const std::string& version);

  // A desktop window leaves nothing behind when it closes, so only the browser shows it.
  void SetEndedNotice(const TEndedNotice& notice);

  // The first form created becomes the main form; closing it ends Run.
  template <class TFormClass>
  void CreateForm(TFormClass*& reference) {
    auto form = std::make_unique<TFormClass>();
    reference = form.get();
    Adopt(std::move(form));
  }

  TForm* MainForm() const;

  // Shows the main form and runs the event loop until it closes; returns the exit code.
  int Run();

private:
  friend struct TNative;
  void Adopt(std::unique_ptr<TForm> form);

  std::string TitleText;
  std::string IconPath;
  TEndedNotice Ended;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
  std::vector<std::unique_ptr<TForm>> Forms;
};

extern TApplication* Application;
