#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QWidget>

namespace {

// Qt counts the Alt key itself among the modifiers of its own press and release.
bool NoOtherModifier(const QKeyEvent& key) {
  return (key.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

TMenuKeys::TMenuKeys(QWidget& window) : Window(window) { window.installEventFilter(this); }

TMenuKeys::~TMenuKeys() { WatchAlt(false); }

void TMenuKeys::SetBar(QMenuBar* bar) { Bar = bar; }

bool TMenuKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      // Qt's bar answers a lone Alt itself on some styles, by marking its first item from the
      // keyboard; Fusion draws that mark as nothing at all. Dropping the menu down shows it.
      if (key.key() == Qt::Key_Alt) {
        if (!key.isAutoRepeat() && watched == &Window && NoOtherModifier(key) && BarShown()) WatchAlt(true);
        break;
      }
      WatchAlt(false);
      if (watched == &Window && key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && BarShown()) {
        OpenFirstMenu();
        return true;
      }
      break;
    }
    case QEvent::KeyRelease: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (AltAlone && key.key() == Qt::Key_Alt && !key.isAutoRepeat() && InWindow(watched)) {
        WatchAlt(false);
        if (BarShown()) OpenFirstMenu();
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
      WatchAlt(false);
      break;
    default:
      break;
  }
  return false;
}

bool TMenuKeys::BarShown() const { return Bar != nullptr && Bar->isVisible() && !Bar->isNativeMenuBar(); }

// Input reaches the window's native window first, then its widgets.
bool TMenuKeys::InWindow(QObject* watched) const {
  if (const auto* widget = qobject_cast<const QWidget*>(watched)) return widget->window() == &Window;
  return watched == Window.windowHandle();
}

void TMenuKeys::OpenFirstMenu() {
  for (QAction* action : Bar->actions())
    if (action->isVisible() && action->isEnabled() && action->menu() != nullptr) {
      Bar->setActiveAction(action);
      return;
    }
}

void TMenuKeys::WatchAlt(bool watch) {
  if (watch == AltAlone) return;
  AltAlone = watch;
  if (watch)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}
