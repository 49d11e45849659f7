#include "FormWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "Application.h"
#include "Form.h"
#include "ScreenCentre.h"

TFormWindow::TFormWindow(TForm& owner) : Owner(owner), ClientArea(new TClientArea(this)) { LayOut(); }

TClientArea& TFormWindow::Client() { return *ClientArea; }

void TFormWindow::SetMenuBar(QMenuBar& bar) {
  const QSize clientSize = ClientArea->size();
  if (MenuBar != nullptr && MenuBar != &bar) MenuBar->setParent(nullptr);
  MenuBar = &bar;
  bar.setParent(this);
  MenuKeys.SetBar(&bar);
  bar.ensurePolished();
  bar.show();
  SetClientSize(clientSize);
}

void TFormWindow::SetClientSize(QSize size) {
  const QSize frame(size.width(), size.height() + MenuBarHeight(size.width()));
  if (FixedFrame)
    setFixedSize(frame);
  else
    resize(frame);
  LayOut();
}

void TFormWindow::SetFixedFrame(bool fixed) {
  FixedFrame = fixed;
  if (fixed) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TFormWindow::SetCentredOnFirstShow(bool centred) { CentredOnFirstShow = centred; }

TModalResult TFormWindow::RunModal() {
  // Qt applies a modality only when the window is next shown.
  if (isVisible()) hide();
  setWindowModality(Qt::ApplicationModal);
  ModalResult = mrNone;
  show();
  QEventLoop loop;
  ModalLoop = &loop;
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
  ModalLoop = nullptr;
  setWindowModality(Qt::NonModal);
  return ModalResult;
}

void TFormWindow::SetModalResult(TModalResult result) {
  ModalResult = result;
  if (result != mrNone) close();
}

bool TFormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (Owner.OnActivate) Owner.OnActivate(&Owner);
      break;
    // The menu bar asks for this when its items change while the window is shown.
    case QEvent::LayoutRequest:
      LayOut();
      break;
    default:
      break;
  }
  return handled;
}

void TFormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void TFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A restore from the taskbar is spontaneous; it neither moves the window nor the focus.
  if (event->spontaneous()) return;
  // Sent before the window is mapped, so the window appears where it is put here, and moves
  // only if its frame proves other than expected.
  if (CentredOnFirstShow && !ShownBefore) Centring.Centre();
  ShownBefore = true;
  for (QPushButton* button : findChildren<QPushButton*>())
    if (button->isDefault()) button->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A minimised window gets a spontaneous hide, yet it is still shown.
  if (ModalLoop != nullptr && !event->spontaneous()) ModalLoop->quit();
}

void TFormWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (Application != nullptr && Application->MainForm() == &Owner) QCoreApplication::exit(0);
}

int TFormWindow::MenuBarHeight(int width) const {
  // A bar that the desktop shows in its own panel takes no room in the window.
  return MenuBar != nullptr && !MenuBar->isNativeMenuBar() ? MenuBar->heightForWidth(width) : 0;
}

void TFormWindow::LayOut() {
  const int barHeight = MenuBarHeight(width());
  if (MenuBar != nullptr) MenuBar->setGeometry(0, 0, width(), barHeight);
  ClientArea->setGeometry(0, barHeight, width(), height() - barHeight);
  ClientArea->FitFilled();
}
