#pragma once

#include <QPoint>
#include <QTimer>
#include <QtCore/qnamespace.h>
#include <functional>
#include <memory>

class QWidget;
class QWindow;

// Runs the action once on the modal window as soon as one is up, for as long as the returned
// timer lives. A modal window runs its own event loop, so a timer is how a test gets a turn
// while the call that opened the window waits.
[[nodiscard]] std::unique_ptr<QTimer> WhenModalIsShown(std::function<void(QWidget* modal)> action);

// Types the key into the window's focus widget, or the window itself, as the keyboard does;
// repeated, the key goes down a second time as the keyboard's repeat before it is let go.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeated = false);

// The native window under a widget, and a point of the widget in that window's coordinates:
// input sent there takes the window system's path, modal blocking and double clicks included.
QWindow* WindowOf(const QWidget* widget);
QPoint InWindow(const QWidget* widget, QPoint point);
