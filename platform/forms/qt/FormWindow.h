#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "ClientArea.h"
#include "Events.h"
#include "MenuKeys.h"
#include "ScreenCentre.h"

class QEventLoop;
class QMenuBar;
class TForm;

// The top-level window of a form: the menu bar, if any, above the client area. Both are laid
// out by hand, so that a size set while the window is hidden holds at once.
class TFormWindow : public QWidget {
public:
  explicit TFormWindow(TForm& owner);

  TClientArea& Client();
  // Keeps the client size: the window grows by the height of the bar.
  // @pre bar outlives this window, or is deleted first
  void SetMenuBar(QMenuBar& bar);
  void SetClientSize(QSize size);
  // A fixed frame holds the window at its present size.
  void SetFixedFrame(bool fixed);
  void SetCentredOnFirstShow(bool centred);

  TModalResult RunModal();
  // A result other than mrNone closes the window.
  void SetModalResult(TModalResult result);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  int MenuBarHeight(int width) const;
  void LayOut();

  TForm& Owner;
  TClientArea* ClientArea;
  QPointer<QMenuBar> MenuBar;
  TMenuKeys MenuKeys{*this};
  TScreenCentring Centring{*this};
  bool FixedFrame = false;
  bool CentredOnFirstShow = false;
  bool ShownBefore = false;
  QEventLoop* ModalLoop = nullptr;
  TModalResult ModalResult = mrNone;
};
