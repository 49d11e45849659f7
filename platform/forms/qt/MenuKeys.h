#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// Opens a window's menu bar from the keyboard, the same way on every style: F10, or Alt pressed
// and released with nothing else between, drops the first menu down, where the arrows move, Enter
// chooses and Esc closes as in any menu. Only the keys the window's controls leave unused reach it.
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
  // While Alt is held the whole application is watched, so that a press anywhere in the window
  // (Alt and a click on a board, say) keeps the release from opening the menu.
  void WatchAlt(bool watch);

  QWidget& Window;
  QPointer<QMenuBar> Bar;
  bool AltAlone = false;
};
