#include <QMessageBox>

#include "FrontEnd.h"

// A box with no parent window is centred on the screen, not over the window that is active.
void ShowMessageBox(const std::string& caption, const std::string& text) {
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(caption));
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  // Not a standard button, whose label would be translated. Being the only button, it is
  // the one that Enter and Esc press, and the close box presses it too.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}
