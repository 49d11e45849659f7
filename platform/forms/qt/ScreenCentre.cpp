#include "ScreenCentre.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>

namespace {

// The window manager gives every window of one kind the same frame: a dialog's may differ from a
// main window's.
QMargins& LastFrame(const QWidget& window) {
  static std::map<Qt::WindowType, QMargins> frames;
  return frames[window.windowType()];
}

void Place(QWidget& window, QMargins frame) {
  window.setGeometry(CentredInside(window.size(), frame, window.screen()->availableGeometry()));
}

}  // namespace

QRect CentredInside(QSize inside, QMargins frame, QRect area) {
  QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inside.grownBy(frame), area);
  outer.moveTopLeft({std::max(outer.left(), area.left()), std::max(outer.top(), area.top())});
  return outer.marginsRemoved(frame);
}

TScreenCentring::TScreenCentring(QWidget& window) : Window(window) {}

void TScreenCentring::Centre() {
  Place(Window, LastFrame(Window));
  QWindow* native = Window.windowHandle();
  if (native == nullptr) return;
  AwaitingFrame = true;
  native->installEventFilter(this);
}

bool TScreenCentring::eventFilter(QObject* watched, QEvent* event) {
  auto* native = static_cast<QWindow*>(watched);
  if (AwaitingFrame && event->type() == QEvent::Expose && native->isExposed()) {
    AwaitingFrame = false;
    native->removeEventFilter(this);
    const QMargins frame = native->frameMargins();
    if (frame != LastFrame(Window)) {
      LastFrame(Window) = frame;
      Place(Window, frame);
    }
  }
  return false;
}
