#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where the inside of a window goes so that its outer frame sits in the middle of the area, the
// frame's top-left corner kept in the area when the frame is larger than the area.
QRect CentredInside(QSize inside, QMargins frame, QRect area);

// Centres a top-level window on its screen's work area by its outer frame. The window manager
// tells the frame only once it has framed the window, after the window is mapped: until then the
// frame last seen on a window of the same kind stands in, and the window is centred again on its
// first exposure if its own frame proves different and nothing has moved it since.
class TScreenCentring : public QObject {
public:
  explicit TScreenCentring(QWidget& window);

  // Centres the window; called while it is being shown, before it is mapped.
  void Centre();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& Window;
  bool AwaitingFrame = false;
  QRect Placed;
};
