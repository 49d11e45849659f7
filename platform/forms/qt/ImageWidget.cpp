#include "ImageWidget.h"

#include <QImage>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <optional>

#include "GridsAccessible.h"
#include "Image.h"
#include "InputModality.h"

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

TKeyModifiers HeldWith(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  TKeyModifiers held = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) held |= kmShift;
  if (modifiers.testFlag(Qt::ControlModifier)) held |= kmCtrl;
  if (modifiers.testFlag(Qt::AltModifier)) held |= kmAlt;
  if (modifiers.testFlag(Qt::MetaModifier)) held |= kmMeta;
  return held;
}

// The key as the grids know it; the keypad's Enter is Enter, and Qt names Shift+Tab a key of its own.
std::optional<TKeyStroke> StrokeOf(const QKeyEvent& key) {
  TKeyStroke stroke{TKeyCode::Left, HeldWith(key), key.isAutoRepeat()};
  switch (key.key()) {
    case Qt::Key_Left: stroke.Key = TKeyCode::Left; break;
    case Qt::Key_Right: stroke.Key = TKeyCode::Right; break;
    case Qt::Key_Up: stroke.Key = TKeyCode::Up; break;
    case Qt::Key_Down: stroke.Key = TKeyCode::Down; break;
    case Qt::Key_Home: stroke.Key = TKeyCode::Home; break;
    case Qt::Key_End: stroke.Key = TKeyCode::End; break;
    case Qt::Key_Tab: stroke.Key = TKeyCode::Tab; break;
    case Qt::Key_Backtab:
      stroke.Key = TKeyCode::Tab;
      stroke.Held |= kmShift;
      break;
    case Qt::Key_Space: stroke.Key = TKeyCode::Space; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: stroke.Key = TKeyCode::Enter; break;
    case Qt::Key_F2: stroke.Key = TKeyCode::F2; break;
    default: return std::nullopt;
  }
  return stroke;
}

// Strictly inside the cell's grid lines, with a pixel of the cell's colour between.
QRect FocusFrameOf(const TPixelBox& cell) {
  return QRect(QPoint(cell.Left + 1, cell.Top + 1), QPoint(cell.Right - 1, cell.Bottom - 1)).adjusted(1, 1, -1, -1);
}

}  // namespace

TImageWidget::TImageWidget(TImage& owner, QWidget* parent) : QWidget(parent), Owner(owner) {
  setMouseTracking(true);
}

TCanvas& TImageWidget::Canvas() {
  if (!Surface) {
    Surface = std::make_unique<TCanvas>(width(), height(), devicePixelRatioF());
    Surface->OnChange = [this] {
      update();
      RefreshGridsSoon();
    };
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

void TImageWidget::SetGrids(TCellGrids& grids) {
  Input = std::make_unique<TImageGrids>(grids);
  setFocusPolicy(Qt::StrongFocus);
  WatchInputModality();
  grids.OnChanges = [widget = QPointer<TImageWidget>(this)](const TGridChanges& changes) {
    if (widget) widget->Publish(changes);
  };
}

void TImageWidget::RefreshGridsSoon() {
  if (!Input || RefreshPending) return;
  RefreshPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        RefreshPending = false;
        Input->Refresh();
      },
      Qt::QueuedConnection);
}

void TImageWidget::Publish(const TGridChanges& changes) {
  if (changes.CursorMoved) update();
  if (TGridsAccessible* accessible = GridsAccessibleOf(*this)) accessible->Publish(changes);
}

// Here rather than in keyPressEvent, so that Tab and Shift+Tab move between the grids instead
// of to another control.
bool TImageWidget::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && Input) {
    auto& key = *static_cast<QKeyEvent*>(event);
    if (const std::optional<TKeyStroke> stroke = StrokeOf(key); stroke && Input->Key(*stroke)) {
      key.accept();
      return true;
    }
  }
  return QWidget::event(event);
}

// The boards take the keys once they are shown.
void TImageWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Input) setFocus(Qt::OtherFocusReason);
}

// Qt announces the control's own focus after this; the cursor's cell follows it. Focus given
// back by a box or a menu that a key closed came by the keyboard; the focus the boards take as
// they are shown, or that a click gives, did not.
void TImageWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  const bool givenBack = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  if (Input && givenBack && LastInputWasKey()) Input->FocusGainedByKeyboard();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (TGridsAccessible* accessible = GridsAccessibleOf(*this)) accessible->PublishFocus();
      },
      Qt::QueuedConnection);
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
  else if (Surface && Surface->Bits() != nullptr) {
    painter.drawImage(QPoint(0, 0), ImageOf(*Surface));
    // As every control frames its focus: only while it holds it.
    const TCellGrids* grids = Grids();
    if (grids != nullptr && grids->CursorShown() && grids->GridCount() > 0 && hasFocus()) PaintCursor(painter, *grids);
  }
}

// The style's own focus frame, over the canvas and clipped to the cell.
void TImageWidget::PaintCursor(QPainter& painter, const TCellGrids& grids) {
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = FocusFrameOf(grids.CellBounds(grids.Cursor()));
  // The keyboard moved the cursor: styles that draw focus only for the keyboard draw it too.
  option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  option.backgroundColor = palette().color(backgroundRole());
  painter.save();
  painter.setClipRect(option.rect);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  painter.restore();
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
  // The grids first: their cursor is hidden before the handler changes the boards or opens a box.
  if (Input) Input->MousePressed();
  const std::int32_t x = PixelOf(event.position().x()), y = PixelOf(event.position().y());
  if (Owner.OnMouseDown) Owner.OnMouseDown(&Owner, *button, ShiftOf(event) | extra, x, y);
  if (Input) Input->MousePressHandled(x, y);
}
