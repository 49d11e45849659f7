#include <QMessageBox>

#include "NativeMessageBox.h"
#include "NoIcon.h"

// A box with no parent window is centred on the screen, not over the window that is active.
void ShowMessageBox(const std::string& caption, const std::string& text) {
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(caption));
  // No icon in its title bar, as the about box has none, where the application's would show.
  box.setWindowIcon(NoIcon());
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  // Not a standard button, whose label would be translated. Being the only button, it is
  // the one that Enter and Esc press, and the close box presses it too.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}
