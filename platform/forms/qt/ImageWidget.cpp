#include "ImageWidget.h"

#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <optional>

#include "Image.h"

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState ShiftOf(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys.testFlag(Qt::ShiftModifier)) shift |= ssShift;
  if (keys.testFlag(Qt::AltModifier)) shift |= ssAlt;
  if (keys.testFlag(Qt::ControlModifier)) shift |= ssCtrl;
  if (buttons.testFlag(Qt::LeftButton)) shift |= ssLeft;
  if (buttons.testFlag(Qt::RightButton)) shift |= ssRight;
  if (buttons.testFlag(Qt::MiddleButton)) shift |= ssMiddle;
  return shift;
}

// The logical pixel under the pointer; on a scaled screen the position has a fraction.
std::int32_t PixelOf(qreal coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

// The canvas's own pixels, shown without a copy. The image carries the canvas's pixel ratio, so
// drawn at a logical point it shows at its own size.
QImage ImageOf(const TCanvas& canvas) {
  QImage image(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.DeviceWidth(), canvas.DeviceHeight(),
               static_cast<qsizetype>(canvas.DeviceWidth()) * 4, QImage::Format_RGB32);
  image.setDevicePixelRatio(canvas.DevicePixelRatio());
  return image;
}

}  // namespace

TImageWidget::TImageWidget(TImage& owner, QWidget* parent) : QWidget(parent), Owner(owner) {
  setMouseTracking(true);
}

TCanvas& TImageWidget::Canvas() {
  if (!Surface) {
    Surface = std::make_unique<TCanvas>(width(), height(), devicePixelRatioF());
    Surface->OnChange = [this] { update(); };
  }
  return *Surface;
}

// The picture is decoded when it is first painted: the about box, made at start-up, is seldom
// shown at all.
void TImageWidget::LoadPicture(const QString& path) {
  Picture = QPixmap();
  PicturePath = path;
  update();
}

void TImageWidget::paintEvent(QPaintEvent*) {
  if (!PicturePath.isEmpty()) {
    Picture.load(PicturePath);
    PicturePath.clear();
  }
  QPainter painter(this);
  // Both carry their pixel ratios, so drawing at a logical point shows them at their own size.
  if (!Picture.isNull())
    painter.drawPixmap(0, 0, Picture);
  else if (Surface && Surface->Bits() != nullptr)
    painter.drawImage(QPoint(0, 0), ImageOf(*Surface));
}

void TImageWidget::mousePressEvent(QMouseEvent* event) { ReportPress(*event, 0); }

// Qt delivers the second press of a double click as this event alone.
void TImageWidget::mouseDoubleClickEvent(QMouseEvent* event) { ReportPress(*event, ssDouble); }

void TImageWidget::mouseMoveEvent(QMouseEvent* event) {
  if (Owner.OnMouseMove)
    Owner.OnMouseMove(&Owner, ShiftOf(*event), PixelOf(event->position().x()), PixelOf(event->position().y()));
}

void TImageWidget::ReportPress(QMouseEvent& event, TShiftState extra) {
  const std::optional<TMouseButton> button = ButtonOf(event.button());
  if (!button) {
    event.ignore();
    return;
  }
  if (Owner.OnMouseDown)
    Owner.OnMouseDown(&Owner, *button, ShiftOf(event) | extra, PixelOf(event.position().x()),
                      PixelOf(event.position().y()));
}
