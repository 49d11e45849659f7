#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QWindow>
#include <QWidget>

namespace {

// Qt counts the Alt key itself among the modifiers of its own press and release.
bool NoOtherModifier(const QKeyEvent& key) {
  return (key.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

TMenuKeys::TMenuKeys(QWidget& window) : Window(window) { window.installEventFilter(this); }

TMenuKeys::~TMenuKeys() {
  AltAlone = false;
  Returning = nullptr;
  WatchApplication();
}

void TMenuKeys::SetBar(QMenuBar* bar) {
  if (Bar != nullptr) Bar->removeEventFilter(this);
  Bar = bar;
  // The menu that is down hands the bar the Left and Right it has no use for.
  if (bar != nullptr) bar->installEventFilter(this);
}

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
      if (watched == Bar && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) && MenuDown())
        HoldFocusInBar();
      if (Returning != nullptr) ReturnFocusSoon();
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
      if (Returning != nullptr) ReturnFocusSoon();
      break;
    // A menu closed, or the pointer left the bar's item it marked.
    case QEvent::Hide:
    case QEvent::Leave:
      if (Returning != nullptr && (qobject_cast<QMenu*>(watched) != nullptr || watched == Bar)) ReturnFocusSoon();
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

bool TMenuKeys::MenuDown() const { return QApplication::activePopupWidget() != nullptr; }

// The control keeps its place as the window's focus to come back to; taking the focus tells a
// screen reader nothing, as Qt speaks no focus of a menu bar.
void TMenuKeys::HoldFocusInBar() {
  QWidget* control = Window.focusWidget();
  if (control == nullptr || control == Bar) return;
  Returning = control;
  WatchApplication();
  Bar->setFocus(Qt::MenuBarFocusReason);
}

// Once Qt has done with the event that may have closed them.
void TMenuKeys::ReturnFocusSoon() {
  if (ReturnPending) return;
  ReturnPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ReturnPending = false;
        ReturnFocus();
      },
      Qt::QueuedConnection);
}

// After a choice, Esc twice (the first leaves the bar's item marked) or a click elsewhere.
void TMenuKeys::ReturnFocus() {
  if (Returning == nullptr) return;
  if (Window.focusWidget() == Bar && (MenuDown() || Bar->activeAction() != nullptr)) return;
  QWidget* control = Returning;
  Returning = nullptr;
  WatchApplication();
  // A click may have given the focus to another control meanwhile.
  if (Window.focusWidget() == Bar) control->setFocus(Qt::MenuBarFocusReason);
}

void TMenuKeys::WatchAlt(bool watch) {
  if (watch == AltAlone) return;
  AltAlone = watch;
  WatchApplication();
}

void TMenuKeys::WatchApplication() {
  if (AltAlone || Returning != nullptr)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}
