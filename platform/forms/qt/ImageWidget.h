#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "Canvas.h"
#include "Events.h"
#include "ImageGrids.h"

class TImage;

// The widget of a picture control: paints the loaded picture, or else the canvas, unscaled at
// its top-left corner over the form's background, and turns Qt's mouse events into the
// control's. With grids of cells over it, it takes the keyboard focus once shown, hands its keys
// to the grids, frames their cursor with the style's focus rectangle and tells a screen reader
// what changed.
class TImageWidget : public QWidget {
public:
  TImageWidget(TImage& owner, QWidget* parent);

  TCanvas& Canvas();
  void LoadPicture(const QString& path);
  void SetGrids(TCellGrids& grids);
  // Null until grids are set.
  TCellGrids* Grids() const { return Input ? &Input->Grids() : nullptr; }
  TImageGrids* GridsInput() const { return Input.get(); }

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void ReportPress(QMouseEvent& event, TShiftState extra);
  void PaintCursor(QPainter& painter, const TCellGrids& grids);
  // Once for any number of drawing calls, after them.
  void RefreshGridsSoon();
  void Publish(const TGridChanges& changes);

  TImage& Owner;
  std::unique_ptr<TImageGrids> Input;
  bool RefreshPending = false;
  std::unique_ptr<TCanvas> Surface;
  QPixmap Picture;
  // Of a picture loaded but not yet decoded.
  QString PicturePath;
};
