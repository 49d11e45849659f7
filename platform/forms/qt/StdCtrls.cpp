#include "StdCtrls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRect>

#include "ClientArea.h"
#include "Form.h"
#include "MatchedFont.h"
#include "Mnemonic.h"
#include "QtNative.h"

namespace {

// The widget of a label. Its bounds grow to the text where a substitute font is wider than the
// one they were laid out for: a label shows all of its text. The text is measured only while
// the label is shown, and again each time it is shown: measuring loads the font, the first
// time in milliseconds, and the about box, made at start-up, is seldom shown at all.
class TLabelWidget : public QLabel {
public:
  explicit TLabelWidget(QWidget* parent) : QLabel(parent) {}

  void SetBounds(QRect bounds) {
    Bounds = bounds;
    Fit();
  }

  void Fit() { setGeometry(isVisible() ? Bounds.united(QRect(Bounds.topLeft(), sizeHint())) : Bounds); }

protected:
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    Fit();
  }

private:
  QRect Bounds;
};

}  // namespace

struct TLabel::TImpl {
  explicit TImpl(QWidget& parent) : Widget(new TLabelWidget(&parent)) {
    Widget->setTextFormat(Qt::PlainText);
    Widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Widget->show();
  }

  // Null once the form has deleted the widget with itself.
  QPointer<TLabelWidget> Widget;
};

TLabel::TLabel(TForm& owner) : Impl(std::make_unique<TImpl>(TNative::Client(owner))) {}

TLabel::~TLabel() { delete Impl->Widget; }

void TLabel::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Widget->SetBounds(QRect(left, top, width, height));
}

void TLabel::SetCaption(const std::string& caption) {
  Impl->Widget->setText(QString::fromStdString(caption));
  Impl->Widget->Fit();
}

std::string TLabel::Caption() const { return Impl->Widget->text().toStdString(); }

// Qt's text is Unicode and falls back glyph by glyph, so the charset needs nothing more.
void TLabel::SetFont(const std::string& family, std::int32_t pixelHeight, TFontCharset) {
  Impl->Widget->setFont(MatchedFont(family, pixelHeight));
  Impl->Widget->Fit();
}

QWidget& TNative::Widget(const TLabel& label) { return *label.Impl->Widget; }

struct TButton::TImpl {
  TImpl(TButton& button, TForm& owner) : Owner(owner), Widget(new QPushButton(&TNative::Client(owner))) {
    Widget->show();
    QObject::connect(Widget, &QPushButton::clicked, Widget, [this, &button] {
      if (button.OnClick) button.OnClick(&button);
      if (Result != mrNone) Owner.SetModalResult(Result);
    });
  }

  TForm& Owner;
  // Null once the form has deleted the widget with itself.
  QPointer<QPushButton> Widget;
  std::string Caption;
  TModalResult Result = mrNone;
};

TButton::TButton(TForm& owner) : Impl(std::make_unique<TImpl>(*this, owner)) {}

TButton::~TButton() { delete Impl->Widget; }

void TButton::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Widget->setGeometry(left, top, width, height);
}

void TButton::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  Impl->Widget->setText(WithoutMnemonic(caption));
}

std::string TButton::Caption() const { return Impl->Caption; }

// Enter presses a default button that has the focus, and the form gives it the focus
// whenever it is shown.
void TButton::SetDefault(bool isDefault) { Impl->Widget->setDefault(isDefault); }

void TButton::SetModalResult(TModalResult result) { Impl->Result = result; }

QWidget& TNative::Widget(const TButton& button) { return *button.Impl->Widget; }
