#include "Form.h"

#include "Application.h"
#include "CssColor.h"
#include "FontStack.h"
#include "Menus.h"
#include "Page.h"
#include "PageEvents.h"
#include "WebNative.h"

namespace {

// The form that is the page's window: the first one shown, or the application's main form.
const TForm* PageWindow = nullptr;

}  // namespace

struct TForm::TImpl {
  std::int32_t Frame = quorvale_form_create();
  std::string Caption;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  bool Shown = false;
  bool Modal = false;
  TModalResult ModalResult = mrNone;
};

TForm::TForm() : Impl(std::make_unique<TImpl>()) {
  PageEvents::Listen(Impl->Frame, [this](const PageEvents::TEvent& event) {
    switch (event.Kind) {
      case PageEvents::Activate:
        if (OnActivate) OnActivate(this);
        break;
      case PageEvents::CloseBox:
        Close();
        break;
      default:
        break;
    }
  });
}

TForm::~TForm() {
  PageEvents::Forget(Impl->Frame);
  if (PageWindow == this) PageWindow = nullptr;
  quorvale_remove(Impl->Frame);
}

// The same caption again changes nothing on the page, which would lay the caption bar out anew
// for it: the main window's is set again at every move of the mouse over the right board.
void TForm::SetCaption(const std::string& caption) {
  if (caption == Impl->Caption) return;
  Impl->Caption = caption;
  quorvale_form_set_caption(Impl->Frame, caption.c_str());
}

std::string TForm::Caption() const { return Impl->Caption; }

void TForm::SetClientSize(std::int32_t width, std::int32_t height) {
  Impl->ClientWidth = width;
  Impl->ClientHeight = height;
  quorvale_form_set_client_size(Impl->Frame, width, height);
}

std::int32_t TForm::ClientWidth() const { return Impl->ClientWidth; }

std::int32_t TForm::ClientHeight() const { return Impl->ClientHeight; }

// The page is the screen: its window is always in the middle of it, as poScreenCenter puts one,
// and a box opens in the middle of the page, then where it was left.
void TForm::SetPosition(TPosition) {}

// A page's window has a fixed size, and a caption bar has a close box only: a page could not
// honour a minimise or maximise button.
void TForm::SetBorderStyle(TFormBorderStyle) {}

void TForm::SetBorderIcons(TBorderIcons) {}

void TForm::SetColor(TColor color) { quorvale_form_set_color(Impl->Frame, CssColor(color).c_str()); }

void TForm::SetFont(const std::string& family, std::int32_t pixelHeight) {
  quorvale_set_font(Impl->Frame, FontStack(family).c_str(), pixelHeight);
}

void TForm::SetMenu(TMainMenu& menu) { quorvale_form_set_menu(Impl->Frame, TNative::Bar(menu)); }

// A page has one window; any other form shown goes over it in a box of its own.
void TForm::Show() {
  const bool isMain = Application != nullptr && Application->MainForm() == this;
  if (PageWindow == nullptr || isMain) PageWindow = this;
  if (PageWindow == this) {
    quorvale_form_show_main(Impl->Frame);
  } else if (!Impl->Shown) {
    quorvale_form_open_modal(Impl->Frame);
  }
  Impl->Shown = true;
}

bool TForm::Visible() const { return Impl->Shown; }

void TForm::Close() {
  if (!Impl->Shown) return;
  Impl->Shown = false;
  if (PageWindow == this)
    quorvale_form_hide_main(Impl->Frame);
  else
    quorvale_form_close_modal(Impl->Frame);
}

// Waits in the page's event loop, with the caller's stack kept, until the form is hidden.
TModalResult TForm::RunModal() {
  Close();
  Impl->ModalResult = mrNone;
  Impl->Shown = true;
  quorvale_form_open_modal(Impl->Frame);
  PageEvents::BeginModal(Impl->Frame);
  PageEvents::ModalShown(Impl->Frame);
  while (Impl->Shown) PageEvents::WaitAndDispatch();
  PageEvents::EndModal(Impl->Frame);
  return Impl->ModalResult;
}

void TForm::SetModalResult(TModalResult result) {
  Impl->ModalResult = result;
  if (result != mrNone) Close();
}

std::int32_t TNative::Frame(const TForm& form) { return form.Impl->Frame; }
