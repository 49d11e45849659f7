#include "FormAccessible.h"

#include <QAccessibleWidget>

#include "FormWindow.h"

namespace {

// The role follows the frame, which a form may change after a screen reader first asked.
class TFormAccessible : public QAccessibleWidget {
public:
  explicit TFormAccessible(QWidget& window) : QAccessibleWidget(&window) {}

  QAccessible::Role role() const override {
    return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
  }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<TFormWindow*>(object)) return new TFormAccessible(*window);
  return nullptr;
}

}  // namespace

void InstallFormAccessible() { QAccessible::installFactory(InterfaceFor); }
