#include "Form.h"

#include <QColor>
#include <QIcon>
#include <QPalette>

#include "FormWindow.h"
#include "MatchedFont.h"
#include "NoIcon.h"
#include "QtNative.h"

struct TForm::TImpl {
  explicit TImpl(TForm& owner) : Window(owner) {}

  void ApplyFrame();

  TFormWindow Window;
  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
};

// The window manager reads the buttons from these hints; a dialog frame has neither a
// minimize nor a maximize button, whatever the icons say.
void TForm::TImpl::ApplyFrame() {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags |= BorderStyle == bsDialog ? Qt::Dialog : Qt::Window;
  if ((BorderIcons & biSystemMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (BorderStyle == bsSizeable && (BorderIcons & biMinimize) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if (BorderStyle == bsSizeable && (BorderIcons & biMaximize) != 0) flags |= Qt::WindowMaximizeButtonHint;
  Window.setWindowFlags(flags);
  Window.SetFixedFrame(BorderStyle == bsDialog);
  // Only a window that had an icon of its own is given none: Qt's GTK theme would otherwise put a
  // stock icon in place of the application's.
  if (BorderStyle == bsDialog)
    Window.setWindowIcon(NoIcon());
  else if (Window.testAttribute(Qt::WA_SetWindowIcon))
    Window.setWindowIcon(QIcon());
}

TForm::TForm() : Impl(std::make_unique<TImpl>(*this)) { Impl->ApplyFrame(); }

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) { Impl->Window.setWindowTitle(QString::fromStdString(caption)); }

std::string TForm::Caption() const { return Impl->Window.windowTitle().toStdString(); }

void TForm::SetClientSize(std::int32_t width, std::int32_t height) { Impl->Window.SetClientSize({width, height}); }

std::int32_t TForm::ClientWidth() const { return Impl->Window.Client().width(); }

std::int32_t TForm::ClientHeight() const { return Impl->Window.Client().height(); }

void TForm::SetPosition(TPosition position) { Impl->Window.SetCentredOnFirstShow(position == poScreenCenter); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  Impl->BorderStyle = style;
  Impl->ApplyFrame();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  Impl->BorderIcons = icons;
  Impl->ApplyFrame();
}

// A system colour is left to the palette the area inherits, which Qt renews on every change of
// theme, together with the labels' text colour: text stays readable on light and dark themes.
// The area fills itself with the palette's colour of the role the system colour names.
void TForm::SetColor(TColor color) {
  TClientArea& client = Impl->Window.Client();
  QPalette palette;
  if (!IsSystemColor(color)) palette.setColor(QPalette::Window, QColor(QRgb(color)));
  client.setPalette(palette);
  client.setBackgroundRole(color == clWindowText ? QPalette::WindowText : QPalette::Window);
  client.setAutoFillBackground(true);
}

// The menu bar keeps the desktop's menu font.
void TForm::SetFont(const std::string& family, std::int32_t pixelHeight) {
  Impl->Window.Client().setFont(MatchedFont(family, pixelHeight));
}

void TForm::SetMenu(TMainMenu& menu) { Impl->Window.SetMenuBar(TNative::Bar(menu)); }

// A window shown already comes to the front; a new one is put there by the window manager.
void TForm::Show() {
  if (Impl->Window.isVisible())
    Impl->Window.raise();
  else
    Impl->Window.show();
}

bool TForm::Visible() const { return Impl->Window.isVisible(); }

void TForm::Close() { Impl->Window.close(); }

TModalResult TForm::RunModal() { return Impl->Window.RunModal(); }

void TForm::SetModalResult(TModalResult result) { Impl->Window.SetModalResult(result); }

QWidget& TNative::Widget(const TForm& form) { return form.Impl->Window; }

TClientArea& TNative::Client(const TForm& form) { return form.Impl->Window.Client(); }
