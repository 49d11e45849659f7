/*
 * Carries out a form's calls on the window object it owns, mostly by passing them straight on. The
 * border style and icons are also kept here, since the window takes its frame as a whole.
 */
#include "Form.h"

#include "FormWindow.h"
#include "MenuNode.h"
#include "Menus.h"
#include "WideText.h"
#include "Win32Native.h"
#include "WindowText.h"

struct TForm::TImpl {
  explicit TImpl(TForm& owner) : Window(owner) {}

  TFormWindow Window;
  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
};

TForm::TForm() : Impl(std::make_unique<TImpl>(*this)) {}

// Defined here, where TImpl is complete, as the unique_ptr needs to delete it.
TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) { SetWindowTextW(Impl->Window.Handle(), Wide(caption).c_str()); }

std::string TForm::Caption() const { return WindowText(Impl->Window.Handle()); }

void TForm::SetClientSize(std::int32_t width, std::int32_t height) { Impl->Window.SetClientSize(width, height); }

// Read back from the window and scaled to logical pixels, so it follows a resize by the user.
std::int32_t TForm::ClientWidth() const { return Impl->Window.ClientWidth(); }

std::int32_t TForm::ClientHeight() const { return Impl->Window.ClientHeight(); }

void TForm::SetPosition(TPosition position) { Impl->Window.SetCentredOnFirstShow(position == poScreenCenter); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  // A dialog frame ignores the icons, but they stay remembered for a later sizeable one.
  Impl->BorderStyle = style;
  Impl->Window.SetFrame(Impl->BorderStyle, Impl->BorderIcons);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  Impl->BorderIcons = icons;
  Impl->Window.SetFrame(Impl->BorderStyle, Impl->BorderIcons);
}

void TForm::SetColor(TColor color) { Impl->Window.SetColor(color); }

void TForm::SetFont(const std::string& family, std::int32_t pixelHeight) { Impl->Window.SetFont(family, pixelHeight); }

void TForm::SetMenu(TMainMenu& menu) {
  TMenuNode& bar = TNative::Node(menu);
  bar.ShowIn(Impl->Window.Handle());
  // The window is fitted again with the bar, so the client area keeps its set size.
  Impl->Window.SetMenu(bar.Menu());
}

void TForm::Show() { Impl->Window.Show(); }

bool TForm::Visible() const { return Impl->Window.Visible(); }

void TForm::Close() { Impl->Window.Close(); }

// Gives mrNone when the form was closed without a result.
TModalResult TForm::RunModal() { return Impl->Window.RunModal(); }

void TForm::SetModalResult(TModalResult result) { Impl->Window.SetModalResult(result); }

TFormWindow& TNative::Window(const TForm& form) { return form.Impl->Window; }

HWND TNative::Handle(const TForm& form) { return form.Impl->Window.Handle(); }
