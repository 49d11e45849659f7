/*
 * Registers with the form for its whole life; it detaches first, so the form no longer knows it
 * when the window goes.
 */
#include "ChildWindow.h"

#include <utility>

#include "FormWindow.h"

TChildWindow::TChildWindow(TFormWindow& form) : Form(form) { Form.Attach(*this); }

TChildWindow::~TChildWindow() {
  Form.Detach(*this);
  if (Handle != nullptr) DestroyWindow(Handle);
}

void TChildWindow::MakeOnFirstShow(std::function<void()> make) {
  OnFirstShow = std::move(make);
  if (Form.ShownBefore()) OnFirstShow();
}
