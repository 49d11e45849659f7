#pragma once

#include <cstdint>
#include <functional>

#include "WinApi.h"

class TFormWindow;

// A control's window in its form: it owns the window, and where the control lies, in the
// form's logical pixels; the form places it at the screen's scale, and again whenever its
// client area or its scale changes, when the control rescales what it shows (OnRescale). A
// control holds it for its whole life: made, it joins the form; gone, it leaves the form and
// destroys the control's window.
struct TChildWindow {
  explicit TChildWindow(TFormWindow& form);
  ~TChildWindow();
  TChildWindow(const TChildWindow&) = delete;
  TChildWindow& operator=(const TChildWindow&) = delete;

  // The work a control leaves until its form is first shown, since the about box, made at
  // start-up, is seldom shown at all: it runs then, before the form appears, or at once on a
  // form shown before.
  void MakeOnFirstShow(std::function<void()> make);

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }

  TFormWindow& Form;
  HWND Handle = nullptr;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Aligned to the whole client area.
  bool FillsClient = false;
  // A push button: it takes the form's font, and the form the keys that press buttons.
  bool IsButton = false;
  // Takes the form's keyboard focus while it is visible, when no button does.
  bool TakesFocus = false;
  // Runs when the form moves to a screen of another scale, before the control is placed again.
  std::function<void()> OnRescale;
  // Runs when the form is first shown, before it appears.
  std::function<void()> OnFirstShow;
};

// What a control does when it is pressed; its window's user data points to it.
struct TClickTarget {
  std::function<void()> Click;
};
