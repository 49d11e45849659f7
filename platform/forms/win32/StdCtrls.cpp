#include "StdCtrls.h"

#include <algorithm>

#include "ChildWindow.h"
#include "Form.h"
#include "FormWindow.h"
#include "MatchedFont.h"
#include "Mnemonic.h"
#include "Scale.h"
#include "WideText.h"
#include "Win32Native.h"

namespace {

// Control ids start above those of the dialog keys (IDOK, IDCANCEL and the rest), so that Esc,
// which sends IDCANCEL, presses no button.
int NextControlId = 100;

HWND MakeControl(const wchar_t* windowClass, DWORD style, TFormWindow& form) {
  return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form.Handle(),
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId++)), GetModuleHandleW(nullptr),
                         nullptr);
}

}  // namespace

// A label's window, its font and its measuring are made when its form is first shown: under
// the manifest a static control also comes from common controls 6, and measuring loads the
// font; the about box, made at start-up, is seldom shown at all.
struct TLabel::TImpl {
  explicit TImpl(TForm& owner) : Form(TNative::Window(owner)), Place(Form) {
    Place.OnRescale = [this] { MakeFont(); };
    Place.MakeOnFirstShow([this] { Make(); });
  }

  void Make();
  void MakeFont();
  void Fit();

  TFormWindow& Form;
  // As laid out; the place grows from them to hold the text.
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::string Caption;
  std::string Family;
  std::int32_t PixelHeight = 0;
  TFontCharset Charset = TFontCharset::Default;
  TFontHandle Font;
  // The last member, so that the window goes before the font it shows.
  TChildWindow Place;
};

void TLabel::TImpl::Make() {
  if (Place.Handle != nullptr) return;
  // No '&' marks a mnemonic: the text is shown as it stands.
  Place.Handle = MakeControl(L"STATIC", SS_LEFT | SS_NOPREFIX, Form);
  SetWindowTextW(Place.Handle, Wide(Caption).c_str());
  MakeFont();
  Fit();
}

void TLabel::TImpl::MakeFont() {
  if (Family.empty() || Place.Handle == nullptr) return;
  TFontHandle font = MatchedFont(Family, PixelHeight, Form.Dpi(), Charset);
  SendMessageW(Place.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  Font = std::move(font);
  Fit();
}

// A font that stands in for a missing one may be wider than the one the bounds were laid out
// for: the label shows all of its text.
void TLabel::TImpl::Fit() {
  if (Place.Handle == nullptr) return;
  Place.Width = Width;
  Place.Height = Height;
  const std::wstring text = Wide(Caption);
  if (!text.empty()) {
    const HDC context = GetDC(Place.Handle);
    const HGDIOBJ font = Font != nullptr ? static_cast<HGDIOBJ>(Font.get()) : GetStockObject(SYSTEM_FONT);
    const HGDIOBJ old = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, old);
    ReleaseDC(Place.Handle, context);
    const UINT dpi = Form.Dpi();
    Place.Width = std::max(Width, CoveringLogical(size.cx, dpi));
    Place.Height = std::max(Height, CoveringLogical(size.cy, dpi));
  }
  Form.Place(Place);
}

TLabel::TLabel(TForm& owner) : Impl(std::make_unique<TImpl>(owner)) {}

TLabel::~TLabel() = default;

void TLabel::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Place.SetBounds(left, top, width, height);
  Impl->Width = width;
  Impl->Height = height;
  Impl->Fit();
}

void TLabel::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  if (Impl->Place.Handle == nullptr) return;
  SetWindowTextW(Impl->Place.Handle, Wide(caption).c_str());
  Impl->Fit();
}

std::string TLabel::Caption() const { return Impl->Caption; }

// The charset picks the font's Cyrillic face where a family has faces for several scripts.
void TLabel::SetFont(const std::string& family, std::int32_t pixelHeight, TFontCharset charset) {
  Impl->Family = family;
  Impl->PixelHeight = pixelHeight;
  Impl->Charset = charset;
  Impl->MakeFont();
}

HWND TNative::Handle(const TLabel& label) { return label.Impl->Place.Handle; }

// The button's window is made when its form is first shown: a push button loads common
// controls 6, which the about box, made at start-up and seldom shown, would load for nothing.
struct TButton::TImpl {
  TImpl(TButton& button, TForm& owner) : Owner(owner), Form(TNative::Window(owner)), Place(Form) {
    Place.IsButton = true;
    Target.Click = [this, &button] {
      if (button.OnClick) button.OnClick(&button);
      if (Result != mrNone) Owner.SetModalResult(Result);
    };
    Place.MakeOnFirstShow([this] { Make(); });
  }

  void Make();
  void ShowDefault();

  TForm& Owner;
  TFormWindow& Form;
  TClickTarget Target;
  std::string Caption;
  bool IsDefault = false;
  TModalResult Result = mrNone;
  // The last member, so that the window goes before the target its user data points to.
  TChildWindow Place;
};

void TButton::TImpl::Make() {
  if (Place.Handle != nullptr) return;
  Place.Handle = MakeControl(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, Form);
  SetWindowLongPtrW(Place.Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Target));
  SendMessageW(Place.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(Form.FormFont()), FALSE);
  SetWindowTextW(Place.Handle, WithoutMnemonic(Caption).c_str());
  ShowDefault();
  Form.Place(Place);
}

// The default button has the thick border, takes the focus whenever its form is activated, and
// Enter presses it.
void TButton::TImpl::ShowDefault() {
  if (Place.Handle == nullptr) return;
  SendMessageW(Place.Handle, BM_SETSTYLE, IsDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  Form.SetDefaultButton(Place.Handle, IsDefault);
}

TButton::TButton(TForm& owner) : Impl(std::make_unique<TImpl>(*this, owner)) {}

TButton::~TButton() = default;

void TButton::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Place.SetBounds(left, top, width, height);
  Impl->Form.Place(Impl->Place);
}

void TButton::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  if (Impl->Place.Handle != nullptr) SetWindowTextW(Impl->Place.Handle, WithoutMnemonic(caption).c_str());
}

std::string TButton::Caption() const { return Impl->Caption; }

void TButton::SetDefault(bool isDefault) {
  Impl->IsDefault = isDefault;
  Impl->ShowDefault();
}

void TButton::SetModalResult(TModalResult result) { Impl->Result = result; }

HWND TNative::Handle(const TButton& button) { return button.Impl->Place.Handle; }
