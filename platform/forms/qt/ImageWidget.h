#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "Canvas.h"
#include "Events.h"

class TImage;

// The widget of a picture control: paints the loaded picture, or else the canvas, unscaled at
// its top-left corner over the form's background, and turns Qt's mouse events into the
// control's.
class TImageWidget : public QWidget {
public:
  TImageWidget(TImage& owner, QWidget* parent);

  TCanvas& Canvas();
  void LoadPicture(const QString& path);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void ReportPress(QMouseEvent& event, TShiftState extra);

  TImage& Owner;
  std::unique_ptr<TCanvas> Surface;
  QPixmap Picture;
  // Of a picture loaded but not yet decoded.
  QString PicturePath;
};
