/*
 * Puts labels and push buttons on a form as elements of the page, with their captions stored here
 * for the getters. A press comes back as an event on the button's number; it runs OnClick and then
 * hands the button's modal result, if it has one, to the form, which closes and so ends a
 * ShowModal waiting on it.
 */
#include "StdCtrls.h"

#include "FontStack.h"
#include "Form.h"
#include "Page.h"
#include "PageEvents.h"
#include "WebNative.h"

struct TLabel::TImpl {
  explicit TImpl(TForm& owner) : Element(quorvale_label_create(TNative::Frame(owner))) {}
  // A label listens to no events, so there is no handler to forget first.
  ~TImpl() { quorvale_remove(Element); }

  std::int32_t Element;
  std::string Caption;
};

TLabel::TLabel(TForm& owner) : Impl(std::make_unique<TImpl>(owner)) {}

TLabel::~TLabel() = default;

void TLabel::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  // The closing 1 is the page's grows flag, which a label sets and a button leaves at 0.
  quorvale_set_bounds(Impl->Element, left, top, width, height, 1);
}

void TLabel::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  quorvale_set_text(Impl->Element, caption.c_str());
}

std::string TLabel::Caption() const { return Impl->Caption; }

// The page's fonts are Unicode and fall back glyph by glyph, so the charset needs nothing more.
void TLabel::SetFont(const std::string& family, std::int32_t pixelHeight, TFontCharset) {
  quorvale_set_font(Impl->Element, FontStack(family).c_str(), pixelHeight);
}

std::int32_t TNative::Element(const TLabel& label) { return label.Impl->Element; }

struct TButton::TImpl {
  TImpl(TButton& button, TForm& owner) : Element(quorvale_button_create(TNative::Frame(owner))) {
    // The handler holds references to the button and its form, so the form must still exist
    // whenever a press is dispatched.
    PageEvents::Listen(Element, [this, &button, &owner](const PageEvents::TEvent& event) {
      if (event.Kind != PageEvents::Press) return;
      if (button.OnClick) button.OnClick(&button);
      // Result is read after OnClick, so a handler can still change it: one that sets mrNone keeps
      // the form open. The button must therefore outlive its own OnClick.
      if (Result != mrNone) owner.SetModalResult(Result);
    });
  }

  ~TImpl() {
    // Forgotten along with the element, since the handler points into this object.
    PageEvents::Forget(Element);
    quorvale_remove(Element);
  }

  std::int32_t Element;
  std::string Caption;
  TModalResult Result = mrNone;
};

TButton::TButton(TForm& owner) : Impl(std::make_unique<TImpl>(*this, owner)) {}

TButton::~TButton() = default;

void TButton::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  quorvale_set_bounds(Impl->Element, left, top, width, height, 0);
}

void TButton::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  quorvale_set_text(Impl->Element, caption.c_str());
}

std::string TButton::Caption() const { return Impl->Caption; }

// The default button takes the focus whenever its box opens, and Enter anywhere in the box
// presses it.
void TButton::SetDefault(bool isDefault) { quorvale_button_set_default(Impl->Element, isDefault ? 1 : 0); }

// The page is not told: the value only matters at the next press.
void TButton::SetModalResult(TModalResult result) { Impl->Result = result; }

std::int32_t TNative::Element(const TButton& button) { return button.Impl->Element; }
