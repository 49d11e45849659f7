/*
 * Finds the modal window by polling from inside its event loop, and settles which widget or native
 * window receives simulated input.
 */
#include "UserSteps.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

std::unique_ptr<QTimer> WhenModalIsShown(std::function<void(QWidget* modal)> action) {
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(10);
  QTimer* raw = timer.get();
  QObject::connect(raw, &QTimer::timeout, raw, [raw, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped first, because an action that processes events would otherwise be entered again at
    // the next tick.
    raw->stop();
    action(modal);
  });
  timer->start();
  return timer;
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeated) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  if (!repeated) {
    QTest::keyClick(target, key, modifiers);
    return;
  }
  QTest::keyPress(target, key, modifiers);
  // The final true marks this press as an auto-repeat, which keyPress has no argument for.
  QTest::simulateEvent(target, true, key, modifiers, QString(), true);
  QTest::keyRelease(target, key, modifiers);
}

// Null until the native window exists, so show the widget's window first.
QWindow* WindowOf(const QWidget* widget) { return widget->window()->windowHandle(); }

QPoint InWindow(const QWidget* widget, QPoint point) { return widget->mapTo(widget->window(), point); }
