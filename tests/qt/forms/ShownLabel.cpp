/*
 * Puts a form on the screen and reads back what Qt made of a label: the font it resolved, the
 * bounds it has and the size it asks for.
 */
#include "ShownLabel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include "QtNative.h"

namespace ShownLabel {

bool Show(TForm& form) {
  form.Show();
  return QTest::qWaitForWindowExposed(&TNative::Widget(form));
}

TShownLabel Read(const TLabel& label) {
  const QWidget& widget = TNative::Widget(label);
  // QFontInfo describes the font Qt matched, which may be a substitute for the family requested.
  const QFontInfo font(widget.font());
  const QRect bounds = widget.geometry();
  return {font.family().toStdString(),
          font.pixelSize(),
          QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Cyrillic),
          bounds.x(),
          bounds.y(),
          bounds.width(),
          bounds.height(),
          widget.sizeHint().width(),
          widget.sizeHint().height()};
}

bool Installed(const std::string& family) { return QFontDatabase::hasFamily(QString::fromStdString(family)); }

}  // namespace ShownLabel
