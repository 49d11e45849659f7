#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// Opens a window's menu bar from the keyboard, the same way on every style: F10, or Alt pressed
// and released with nothing else between, drops the first menu down, where the arrows move, Enter
// chooses and Esc closes as in any menu. Only the keys the window's controls leave unused reach it.
//
// Left and Right in a menu that is down go to the menu beside it. Qt's bar hands the window's
// focus back to the control that had it each time it changes menus, and a screen reader takes
// that for the focus leaving the menus: it reads the control and no longer the menu. So the bar
// holds the focus from the first such move until its menus are closed, as in Qt's own keyboard
// navigation of the bar, and the control has it back then.
class TMenuKeys : public QObject {
public:
  explicit TMenuKeys(QWidget& window);
  ~TMenuKeys() override;

  void SetBar(QMenuBar* bar);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool BarShown() const;
  bool InWindow(QObject* watched) const;
  void OpenFirstMenu();
  bool MenuDown() const;
  // Before the bar goes to the menu beside the one that is down.
  void HoldFocusInBar();
  // Once the bar's menus are closed, whatever closed them.
  void ReturnFocusSoon();
  void ReturnFocus();
  // While Alt is held the whole application is watched, so that a press anywhere in the window
  // (Alt and a click on a board, say) keeps the release from opening the menu; and while the bar
  // holds the focus, so that whatever closes the menus gives it back.
  void WatchAlt(bool watch);
  void WatchApplication();

  QWidget& Window;
  QPointer<QMenuBar> Bar;
  bool AltAlone = false;
  // The control that had the focus while the bar holds it.
  QPointer<QWidget> Returning;
  bool ReturnPending = false;
};
