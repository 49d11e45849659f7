#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "Events.h"
#include "Native.h"
#include "SystemColors.h"

class TMainMenu;

enum TPosition { poDesigned, poScreenCenter };

enum TFormBorderStyle { bsSizeable, bsDialog };

using TBorderIcons = std::uint32_t;
constexpr TBorderIcons biSystemMenu = 1u << 0;
constexpr TBorderIcons biMinimize = 1u << 1;
constexpr TBorderIcons biMaximize = 1u << 2;

// A top-level window. Its controls lie in its client area, below the menu bar if it has one.
class TForm : public TObject {
public:
  TForm();
  ~TForm() override;

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  // The size of the client area, menu bar excluded.
  void SetClientSize(std::int32_t width, std::int32_t height);
  std::int32_t ClientWidth() const;
  std::int32_t ClientHeight() const;

  // poScreenCenter centres the window, frame and all, on the screen the first time it is shown;
  // later showings keep the place it had when last hidden.
  void SetPosition(TPosition position);
  // bsDialog gives a fixed-size frame with no minimize or maximize button and no icon.
  void SetBorderStyle(TFormBorderStyle style);
  void SetBorderIcons(TBorderIcons icons);
  // The background of the client area: a system colour (clBtnFace) is the desktop's and follows
  // a change of its scheme while the program runs; any other colour is used as it stands.
  void SetColor(TColor color);
  void SetFont(const std::string& family, std::int32_t pixelHeight);
  void SetMenu(TMainMenu& menu);

  // Runs whenever the window becomes the active window.
  TNotifyEvent OnActivate;

  void Show();
  bool Visible() const;
  // Hides the window; closing the main form ends the application's event loop.
  void Close();
  // Shows the window modally and returns once it is hidden, with the result that closed it
  // (mrNone for the title-bar close box).
  TModalResult ShowModal();
  void SetModalResult(TModalResult result);

private:
  friend struct TNative;
  // Shows the window modally and waits until it is hidden: each front end's own way, which
  // ShowModal wraps in what a modal box means to the windows behind it (ModalBoxes.h).
  TModalResult RunModal();

  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};
