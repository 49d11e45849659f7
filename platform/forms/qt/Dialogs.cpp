#include "Dialogs.h"

#include <QMessageBox>

#include "Application.h"

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

}  // namespace

// A box with no parent window is centred on the screen, not over the window that is active.
void ShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(Application != nullptr ? Application->Title() : std::string()));
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  // Not a standard button, whose label would be translated. Being the only button, it is
  // the one that Enter and Esc press, and the close box presses it too.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

void SetMessageHandler(TMessageHandler handler) { Handler() = std::move(handler); }
