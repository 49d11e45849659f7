/*
 * Centres a window in up to two passes. Centre places it by the frame margins remembered for its
 * window type and starts watching the native window. The first exposure gives the real margins,
 * which correct the place if need be and are remembered for the next window of that type.
 */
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
  // A type not met before gets zero margins, so its first window is at first centred without a
  // frame.
  return frames[window.windowType()];
}

QRect Place(QWidget& window, QMargins frame) {
  const QRect place = CentredInside(window.size(), frame, window.screen()->availableGeometry());
  window.setGeometry(place);
  return place;
}

}  // namespace

QRect CentredInside(QSize inside, QMargins frame, QRect area) {
  QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inside.grownBy(frame), area);
  // An outer width of 1000 in an area 800 wide starting at 0 is aligned to -100; this moves it to
  // 0.
  outer.moveTopLeft({std::max(outer.left(), area.left()), std::max(outer.top(), area.top())});
  return outer.marginsRemoved(frame);
}

TScreenCentring::TScreenCentring(QWidget& window) : Window(window) {}

void TScreenCentring::Centre() {
  Placed = Place(Window, LastFrame(Window));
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
    // A window moved meanwhile stays where it was moved.
    if (frame != LastFrame(Window) && Window.geometry() == Placed) Place(Window, frame);
    LastFrame(Window) = frame;
  }
  // The event goes on to the window, which needs it to paint.
  return false;
}
