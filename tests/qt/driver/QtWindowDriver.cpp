/*
 * Turns the driver's steps into Qt input and reads back what the widgets show. Forms and controls
 * are resolved to widgets or actions through TNative; keys go through the global PressKey, and
 * pointer input on an image goes to its native window after InWindow has mapped the point. For a
 * modal window, WhenBoxOpens wraps what the polling timer finds in a TQtOpenBox and passes it to
 * the action. The watch must be set up before the call that opens the window, since that call
 * returns only after the window closes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "QtNative.h"
#include "UserSteps.h"
#include "WindowDriver.h"

namespace Driver {

namespace {

Qt::MouseButton QtButton(TMouseButton button) {
  switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    case mbLeft: break;
  }
  return Qt::LeftButton;
}

Qt::Key QtKey(TKey key) {
  switch (key) {
    case TKey::Escape: return Qt::Key_Escape;
    case TKey::Space: return Qt::Key_Space;
    case TKey::Left: return Qt::Key_Left;
    case TKey::Right: return Qt::Key_Right;
    case TKey::Up: return Qt::Key_Up;
    case TKey::Down: return Qt::Key_Down;
    case TKey::Home: return Qt::Key_Home;
    case TKey::End: return Qt::Key_End;
    case TKey::Tab: return Qt::Key_Tab;
    // Qt names Shift+Tab a key of its own, with Shift held.
    case TKey::BackTab: return Qt::Key_Backtab;
    case TKey::F2: return Qt::Key_F2;
    case TKey::F10: return Qt::Key_F10;
    case TKey::Alt: return Qt::Key_Alt;
    case TKey::Return: break;
  }
  return Qt::Key_Return;
}

// Shift+Tab needs no kmShift from the caller: BackTab alone gives Shift, and BackTab with kmCtrl
// gives Shift and Control.
Qt::KeyboardModifiers ModifiersOf(TKey key, TKeyModifiers held = 0) {
  Qt::KeyboardModifiers modifiers;
  if (key == TKey::BackTab || (held & kmShift) != 0) modifiers |= Qt::ShiftModifier;
  if ((held & kmCtrl) != 0) modifiers |= Qt::ControlModifier;
  if ((held & kmAlt) != 0) modifiers |= Qt::AltModifier;
  if ((held & kmMeta) != 0) modifiers |= Qt::MetaModifier;
  return modifiers;
}

// A QRgb carries alpha in its top byte, so opaque red 0xFFFF0000 must become 0xFF0000 before it
// can equal a TColor.
TColor ColorOf(QRgb rgb) { return rgb & RGB_MASK; }

// Borrows the window, so it must not outlive the action it was made for.
class TQtOpenBox : public TOpenBox {
public:
  explicit TQtOpenBox(QWidget& window) : Window(window) {}

  std::string Caption() const override { return Window.windowTitle().toStdString(); }

  // Labels come before buttons, whatever their places on screen. Hidden ones are left out, as are
  // empty labels, but a visible button without text still adds an empty string.
  std::vector<std::string> Texts() const override {
    std::vector<std::string> texts;
    for (const QLabel* label : Window.findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) texts.push_back(label->text().toStdString());
    for (const QAbstractButton* button : Window.findChildren<QAbstractButton*>())
      if (button->isVisible()) texts.push_back(button->text().toStdString());
    return texts;
  }

  bool IsOpen() const override { return Window.isVisible(); }

  bool WaitUntilActive() override { return QTest::qWaitForWindowActive(&Window); }

  // The leading :: is needed: inside the class, the plain name would find this member instead of
  // the helper.
  void PressKey(TKey key) override { ::PressKey(&Window, QtKey(key), ModifiersOf(key)); }

  void ClickOK() override {
    for (QAbstractButton* button : Window.findChildren<QAbstractButton*>())
      if (button->text() == QStringLiteral("OK")) {
        // The click may close the box, so the search ends here and the remaining buttons are not
        // touched.
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    // Records a failure without ending the action; the box stays open until something else closes
    // it.
    ADD_FAILURE() << "the box «" << Caption() << "» has no OK button";
  }

  // The offscreen platform draws no title bar: closed as its close box closes it, by a close
  // event the box may refuse.
  void ClickCloseBox() override { Window.close(); }

  std::pair<std::int32_t, std::int32_t> Position() const override { return {Window.x(), Window.y()}; }

  void MoveTo(std::int32_t x, std::int32_t y) override { Window.move(x, y); }

private:
  QWidget& Window;
};

// Owns the polling timer: destroying the watch before a box has come up cancels the action.
class TQtBoxWatch : public TBoxWatch {
public:
  explicit TQtBoxWatch(std::unique_ptr<QTimer> timer) : Timer(std::move(timer)) {}

private:
  std::unique_ptr<QTimer> Timer;
};

}  // namespace

bool ShowAndActivate(TForm& form) {
  form.Show();
  return QTest::qWaitForWindowActive(&TNative::Widget(form));
}

// The form loses activation to a temporary window and then regains it. False means that one of the
// two waits timed out.
bool ActivateAnotherWindowAndBack(TForm& form) {
  QWidget other;
  other.show();
  other.activateWindow();
  if (!QTest::qWaitForWindowActive(&other)) return false;
  QWidget& window = TNative::Widget(form);
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void ProcessEvents() { QCoreApplication::processEvents(); }

// Sent to the native window rather than the widget, input takes the window system's path:
// modal blocking and the making of double clicks included.
void Press(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  const QWidget& widget = TNative::Widget(image);
  const QPoint at = InWindow(&widget, {x, y});
  QTest::mousePress(WindowOf(&widget), QtButton(button), {}, at);
  QTest::mouseRelease(WindowOf(&widget), QtButton(button), {}, at);
}

// One call delivers both presses of the double click, so a handler that counts presses sees two.
void DoubleClick(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button) {
  const QWidget& widget = TNative::Widget(image);
  QTest::mouseDClick(WindowOf(&widget), QtButton(button), {}, InWindow(&widget, {x, y}));
}

void Move(TImage& image, std::int32_t x, std::int32_t y) {
  const QWidget& widget = TNative::Widget(image);
  QTest::mouseMove(WindowOf(&widget), InWindow(&widget, {x, y}));
}

void Click(TButton& button) { QTest::mouseClick(&TNative::Widget(button), Qt::LeftButton); }

// Triggers the action directly, without bringing its menu down.
void Choose(TMenuItem& item) { TNative::Action(item).trigger(); }

bool CheckMarkShown(const TMenuItem& item) {
  const QAction& action = TNative::Action(item);
  return action.isCheckable() && action.isChecked();
}

// Reads the action's own visibility, which does not depend on the menu being down.
bool ShownInMenu(const TMenuItem& item) { return TNative::Action(item).isVisible(); }

TCursor CursorShown(const TImage& image) {
  const QWidget& widget = TNative::Widget(image);
  // Without a cursor of its own a widget reports its parent's, which would pass here for the
  // image's.
  if (!widget.testAttribute(Qt::WA_SetCursor)) return crDefault;
  switch (widget.cursor().shape()) {
    case Qt::PointingHandCursor: return crHandPoint;
    case Qt::CrossCursor: return crCross;
    default: return crDefault;
  }
}

// A menu that is down takes the keys, as its grab of the keyboard gives them to it.
void TypeKey(TForm& form, TKey key, TKeyModifiers held, bool repeated) {
  QWidget* menu = QApplication::activePopupWidget();
  ::PressKey(menu != nullptr ? menu : &TNative::Widget(form), QtKey(key), ModifiersOf(key, held), repeated);
}

// Each key looks for an open menu afresh, so once one key has brought a menu down, the next ones
// go to it.
void TypeKeys(TForm& form, const std::vector<TKey>& keys) {
  for (const TKey key : keys) TypeKey(form, key);
}

bool HasKeyboardFocus(const TImage& image) { return TNative::Widget(image).hasFocus(); }

// A desktop's window manager makes the window that opened a box active again once the box has
// closed; the offscreen platform has none, and the driver does it in its place.
bool WaitForKeyboardFocus(const TImage& image) {
  const QWidget& widget = TNative::Widget(image);
  QWidget* window = widget.window();
  // Activation is left alone while a modal window is up, since the focus belongs there.
  if (QApplication::activeModalWidget() == nullptr && !window->isActiveWindow()) window->activateWindow();
  return QTest::qWaitFor([&widget] { return widget.hasFocus(); });
}

// Samples one pixel for each logical pixel, row by row, so (x, y) is at index y * Width + x
// whatever the screen's ratio.
TShownPicture ShownPicture(TImage& image) {
  QWidget& widget = TNative::Widget(image);
  const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double ratio = shot.devicePixelRatio();
  TShownPicture picture;
  picture.Width = widget.width();
  picture.Height = widget.height();
  picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  // The grab is in device pixels: at a ratio of 1.5, logical x = 3 reads device column 4, as 4.5
  // is cut down.
  for (std::int32_t y = 0; y < picture.Height; ++y)
    for (std::int32_t x = 0; x < picture.Width; ++x)
      picture.Pixels.push_back(ColorOf(shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))));
  return picture;
}

std::unique_ptr<TBoxWatch> WhenBoxOpens(std::function<void(TOpenBox& box)> action) {
  return std::make_unique<TQtBoxWatch>(WhenModalIsShown([action = std::move(action)](QWidget* window) {
    // The wrapper lives only for this call, so the action must not keep a reference to it.
    TQtOpenBox box(*window);
    action(box);
  }));
}

}  // namespace Driver
