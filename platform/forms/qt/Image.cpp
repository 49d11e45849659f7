/*
 * Passes calls on the picture control to a Qt widget, made with the control as a child of the
 * form's client area. The form and the control may each delete that widget, so a guarded pointer
 * holds it. Calls that reach the widget need the form still alive.
 */
#include "Image.h"

#include <QCursor>
#include <QPointer>

#include "ClientArea.h"
#include "Form.h"
#include "ImageWidget.h"
#include "QtNative.h"

struct TImage::TImpl {
  TImpl(TImage& image, TClientArea& client) : Client(client), Widget(new TImageWidget(image, &client)) {
    // Controls are visible unless hidden, also when added to a form already shown.
    Widget->show();
  }

  TClientArea& Client;
  // Null once the form has deleted the widget with itself.
  QPointer<TImageWidget> Widget;
  TCursor Cursor = crDefault;
};

TImage::TImage(TForm& owner) : Impl(std::make_unique<TImpl>(*this, TNative::Client(owner))) {}

// If the form went first the pointer is null, and deleting null does nothing.
TImage::~TImage() { delete Impl->Widget; }

void TImage::SetAlign(TAlign align) { Impl->Client.SetFilled(*Impl->Widget, align == alClient); }

void TImage::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Widget->setGeometry(left, top, width, height);
}

void TImage::SetVisible(bool visible) { Impl->Widget->setVisible(visible); }

// Reads the control's own flag; isVisible would also be false while the form itself is hidden.
bool TImage::Visible() const { return !Impl->Widget->isHidden(); }

void TImage::SetCursor(TCursor cursor) {
  // Kept apart from the widget, so that Cursor returns the value given even when the switch has no
  // case for it.
  Impl->Cursor = cursor;
  switch (cursor) {
    case crHandPoint:
      Impl->Widget->setCursor(Qt::PointingHandCursor);
      break;
    case crCross:
      Impl->Widget->setCursor(Qt::CrossCursor);
      break;
    case crDefault:
      Impl->Widget->unsetCursor();
      break;
  }
}

TCursor TImage::Cursor() const { return Impl->Cursor; }

void TImage::SetAccessibleName(const std::string& name) {
  Impl->Widget->setAccessibleName(QString::fromStdString(name));
}

void TImage::SetCellGrids(TCellGrids& grids) { Impl->Widget->SetGrids(grids); }

TCanvas& TImage::Canvas() { return Impl->Widget->Canvas(); }

void TImage::LoadPicture(const std::string& resourcePath) {
  Impl->Widget->LoadPicture(QString::fromStdString(resourcePath));
}

QWidget& TNative::Widget(const TImage& image) { return *image.Impl->Widget; }
