#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <optional>

#include "FormAccessible.h"
#include "GridsAccessible.h"
#include "NoDisplay.h"

struct TApplication::TImpl {
  QApplication Qt;
  TImpl(int& argc, char** argv) : Qt(argc, argv) {}
};

namespace {

// Qt keeps referring to the argument count and vector it was made with, for as long as it lives.
int QtArgc = 1;
char FallbackName[] = "program";
char* QtArgv[] = {FallbackName, nullptr};

}  // namespace

TApplication::TApplication(int argc, char** argv, const TNoDisplayText& noDisplay) {
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) QtArgv[0] = argv[0];
  QtArgc = 1;
  {
    std::optional<NoDisplayExit> guard;
    if (noDisplay) guard.emplace(QtArgv[0], noDisplay);
    Impl = std::make_unique<TImpl>(QtArgc, QtArgv);
  }
  // Qt asks its factories only once the application object exists.
  InstallFormAccessible();
  InstallGridsAccessible();
  // Only the main form's closing ends Run; a hidden about box or a message box has no say.
  QApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

// Qt 6.4's Wayland plugin can deadlock when it closes the display connection: its event thread
// waits for a read that never comes, and the process hangs after its window has gone. Under
// Wayland the Qt application is therefore left for the process's end to reclaim, kept where the
// leak checker still reaches it.
TApplication::~TApplication() {
  Application = nullptr;
  [[maybe_unused]] static TImpl* leftToProcessEnd = nullptr;
  if (QGuiApplication::platformName() == QLatin1String("wayland")) leftToProcessEnd = Impl.release();
}

void TApplication::SetIcon(const std::string& resourcePath) {
  IconPath = resourcePath;
  QApplication::setWindowIcon(QIcon(QString::fromStdString(resourcePath)));
}

// The application name stays the program's file name, which the desktop entry gives as the
// window class.
void TApplication::SetDesktopIdentity(const std::string& applicationId, const std::string& version) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(applicationId));
  QCoreApplication::setApplicationVersion(QString::fromStdString(version));
}

int TApplication::Run() {
  TForm* mainForm = MainForm();
  if (mainForm == nullptr) return 0;
  mainForm->Show();
  return QApplication::exec();
}
