#include "InputModality.h"

#include <QApplication>
#include <QEvent>

namespace {

class TInputModality : public QObject {
public:
  bool LastWasKey = false;

protected:
  // Sees every event the application delivers; it only notes, and stops none.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        LastWasKey = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        LastWasKey = false;
        break;
      default:
        break;
    }
    return false;
  }
};

TInputModality* Watch = nullptr;

}  // namespace

void WatchInputModality() {
  if (Watch != nullptr) return;
  // Owned by the application, and gone with it.
  Watch = new TInputModality;
  Watch->setParent(qApp);
  qApp->installEventFilter(Watch);
  QObject::connect(Watch, &QObject::destroyed, [] { Watch = nullptr; });
}

bool LastInputWasKey() { return Watch != nullptr && Watch->LastWasKey; }
