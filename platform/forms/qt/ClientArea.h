#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

// The client area of a form: the widget that holds its controls, below the menu bar.
class TClientArea : public QWidget {
public:
  explicit TClientArea(QWidget* parent);

  // A filled child covers the whole client area and follows it whenever the area is resized.
  void SetFilled(QWidget& child, bool filled);
  // Fits the filled children to the area; called by the form after it sizes the area, since
  // a window that is not shown gets no resize events.
  void FitFilled();

private:
  std::vector<QPointer<QWidget>> Filled;
};
