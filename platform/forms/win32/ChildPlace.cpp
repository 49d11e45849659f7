/*
 * Joins the form on construction and leaves it before its window is destroyed, so the form never
 * holds a place whose window has gone.
 */
#include "ChildPlace.h"

#include <utility>

#include "FormWindow.h"

TChildPlace::TChildPlace(TFormWindow& form) : Form(form) { Form.Attach(*this); }

TChildPlace::~TChildPlace() {
  Form.Detach(*this);
  if (Handle != nullptr) DestroyWindow(Handle);
}

void TChildPlace::MakeOnFirstShow(std::function<void()> make) {
  OnFirstShow = std::move(make);
  if (Form.ShownBefore()) OnFirstShow();
}
