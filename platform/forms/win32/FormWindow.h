#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ChildWindow.h"
#include "DisabledWindows.h"
#include "Events.h"
#include "Form.h"
#include "MatchedFont.h"
#include "WinApi.h"

// The top-level window of a form. Sizes are kept in logical pixels and applied at the dpi of
// the window's monitor; the menu bar lies in the frame, above the client area.
class TFormWindow {
public:
  explicit TFormWindow(TForm& owner);
  ~TFormWindow();
  TFormWindow(const TFormWindow&) = delete;
  TFormWindow& operator=(const TFormWindow&) = delete;

  HWND Handle() const { return Window; }
  std::uint32_t Dpi() const;

  void SetClientSize(std::int32_t width, std::int32_t height);
  std::int32_t ClientWidth() const;
  std::int32_t ClientHeight() const;
  void SetFrame(TFormBorderStyle style, TBorderIcons icons);
  bool IsDialog() const { return Style == bsDialog; }
  void SetCentredOnFirstShow(bool centred) { CentredOnFirstShow = centred; }
  void SetColor(TColor color);
  // The background of the client area, its system colour as the desktop's scheme has it now.
  HBRUSH Background();
  COLORREF BackgroundColor() const;
  void SetFont(const std::string& family, std::int32_t pixelHeight);
  void SetMenu(HMENU bar);

  // showCommand is how the window is shown when it is not yet: SW_SHOWDEFAULT for the main
  // form, which follows how the program was started (maximised, minimised).
  void Show(int showCommand = SW_SHOW);
  bool Visible() const;
  bool ShownBefore() const { return WasShown; }
  void Close();
  TModalResult RunModal();
  void SetModalResult(TModalResult result);

  // A child's window may be made later; it is placed once it has one.
  void Attach(TChildWindow& child);
  void Detach(TChildWindow& child);
  void Place(const TChildWindow& child) const;
  void SetDefaultButton(HWND button, bool isDefault);
  HFONT FormFont();
  // A form with buttons takes the dialog keys: Tab, Enter and Space for its buttons.
  bool TakesDialogKeys() const;

  // The form behind a window of this front end's form class, or null.
  static TFormWindow* Of(HWND window);

private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  DWORD WindowStyle() const;
  DWORD ExtendedStyle() const;
  void ApplyClientSize();
  void LayOut();
  void CentreOnScreen();
  void EndModal();
  void MakeFont();
  void Repaint();
  // The control that takes the form's keyboard focus: the default button, or a visible control
  // that takes it; null for none.
  HWND FocusControl() const;

  TForm& Owner;
  HWND Window = nullptr;
  // The dpi of the last change of scale, 0 before any.
  std::uint32_t ToldDpi = 0;
  TFormBorderStyle Style = bsSizeable;
  TBorderIcons Icons = biSystemMenu | biMinimize | biMaximize;
  std::int32_t LogicalWidth = 0;
  std::int32_t LogicalHeight = 0;
  bool CentredOnFirstShow = false;
  bool WasShown = false;
  TColor Color = clBtnFace;
  HBRUSH BackgroundBrush = nullptr;
  COLORREF BrushColor = 0;
  std::string FontFamily = "MS Sans Serif";
  std::int32_t FontHeight = 11;
  TFontHandle Font;
  std::vector<TChildWindow*> Children;
  HWND DefaultButton = nullptr;
  bool InModal = false;
  TModalResult ModalResult = mrNone;
  TDisabledWindows DisabledWhileModal;
};
