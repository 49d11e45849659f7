/*
 * Checks the image control as an input surface, a drawing canvas and a picture holder. The input
 * tests send mouse events to the native window or straight to the widget and compare what the
 * handlers recorded. The drawing tests read pixels back, from a rendering of the widgets or from
 * the screen itself, depending on whether the repaint is what is being tested. Expected background
 * colours come from the desktop palette, so the tests hold under other themes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <vector>

#include "DesktopPalette.h"
#include "Form.h"
#include "Image.h"
#include "Menus.h"
#include "UserSteps.h"
#include "QtNative.h"

namespace {

struct Press {
  TMouseButton Button;
  TShiftState Shift;
  std::int32_t X;
  std::int32_t Y;
  bool operator==(const Press&) const = default;
};

struct Move {
  TShiftState Shift;
  std::int32_t X;
  std::int32_t Y;
  bool operator==(const Move&) const = default;
};

// GoogleTest finds these overloads by argument type, so they must stay in the namespace of the
// structs; without them a failure would print raw bytes.
void PrintTo(const Press& p, std::ostream* out) {
  *out << "{button " << p.Button << ", shift " << p.Shift << ", " << p.X << ", " << p.Y << "}";
}

void PrintTo(const Move& m, std::ostream* out) { *out << "{shift " << m.Shift << ", " << m.X << ", " << m.Y << "}"; }

// Images grabbed from a scaled screen hold device pixels: at a ratio of 2, logical (50, 50) is
// read at (100, 100). The mask drops the alpha byte so that the result compares with a TColor.
TColor ColorAt(const QImage& image, QPoint logical) {
  return image.pixel((QPointF(logical) * image.devicePixelRatio()).toPoint()) & RGB_MASK;
}

// An image filling a shown form below a menu bar, so that the control's pixels are not the
// window's.
class ImageInput : public ::testing::Test {
protected:
  void SetUp() override {
    Menu.Add(Game);
    Form.SetMenu(Menu);
    Form.SetClientSize(300, 200);
    Image.SetAlign(alClient);
    Image.OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x,
                               std::int32_t y) {
      EXPECT_EQ(sender, &Image);
      Presses.push_back({button, shift, x, y});
    };
    Image.OnMouseMove = [this](TObject* sender, TShiftState shift, std::int32_t x, std::int32_t y) {
      EXPECT_EQ(sender, &Image);
      Moves.push_back({shift, x, y});
    };
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(Form)));
    // Proves that the control really lies below the window's top edge. At offset zero, coordinates
    // reported relative to the window would go unnoticed.
    ASSERT_GT(TNative::Widget(Image).y() + TNative::Client(Form).y(), 0);
  }

  // Input goes to the native window, so points given in the control's pixels must pass through
  // At() first.
  QWindow* Window() const { return WindowOf(&TNative::Widget(Image)); }
  QPoint At(std::int32_t x, std::int32_t y) const { return InWindow(&TNative::Widget(Image), {x, y}); }

  TForm Form;
  TMainMenu Menu;
  TMenuItem Game{"Игра"};
  TImage Image{Form};
  std::vector<Press> Presses;
  std::vector<Move> Moves;
};

TEST_F(ImageInput, EveryPressReportsItsButtonShiftStateAndPixel) {
  struct Case {
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Keys;
    QPoint Where;
    Press Expected;
  };
  // The shift state includes the button being pressed as well as the modifier keys. Points (0, 0)
  // and (299, 199) are the first and last pixels of the 300 by 200 client area.
  const Case cases[] = {
      {Qt::LeftButton, Qt::NoModifier, {10, 20}, {mbLeft, ssLeft, 10, 20}},
      {Qt::RightButton, Qt::ShiftModifier, {0, 0}, {mbRight, ssShift | ssRight, 0, 0}},
      {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, {299, 199}, {mbMiddle, ssCtrl | ssAlt | ssMiddle, 299, 199}},
  };
  for (const Case& c : cases) {
    Presses.clear();
    QTest::mousePress(Window(), c.Button, c.Keys, At(c.Where.x(), c.Where.y()));
    QTest::mouseRelease(Window(), c.Button, c.Keys, At(c.Where.x(), c.Where.y()));
    // Comparing the whole list also shows that the release adds no entry.
    EXPECT_EQ(Presses, std::vector<Press>{c.Expected});
  }
}

TEST_F(ImageInput, TheBackAndForwardButtonsAreNoPresses) {
  for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
    QTest::mousePress(Window(), button, {}, At(40, 40));
    QTest::mouseRelease(Window(), button, {}, At(40, 40));
  }
  EXPECT_TRUE(Presses.empty());
}

TEST_F(ImageInput, ADoubleClickIsTwoPressesTheSecondMarkedDouble) {
  // Qt hands a widget the second press as a double-click event in place of an ordinary press, so
  // the control has to report both kinds of event.
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(120, 45));
  const std::vector<Press> expected = {{mbLeft, ssLeft, 120, 45}, {mbLeft, ssLeft | ssDouble, 120, 45}};
  EXPECT_EQ(Presses, expected);
}

TEST_F(ImageInput, MovesAreReportedWithAndWithoutAButtonHeld) {
  QTest::mouseMove(Window(), At(33, 44));
  EXPECT_EQ(Moves, (std::vector<Move>{{0, 33, 44}})) << "no button held";
  // Cleared before the press, so that the list holds only the drag. The press lands where the
  // pointer already is and must not count as a move.
  Moves.clear();
  QTest::mousePress(Window(), Qt::LeftButton, {}, At(33, 44));
  QTest::mouseMove(Window(), At(70, 80));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(70, 80));
  EXPECT_EQ(Moves, (std::vector<Move>{{ssLeft, 70, 80}})) << "left button held";
}

// On a scaled screen the pointer lies between logical pixels; it is in the pixel it covers,
// also left of or above the control while a button drags it out.
TEST_F(ImageInput, APointBetweenPixelsIsInThePixelItCovers) {
  struct Case {
    QPointF Where;
    std::int32_t X;
    std::int32_t Y;
  };
  // Coordinates are rounded down, not to the nearest and not towards zero: 10.75 gives 10 and 3.9
  // gives 3, while -0.5 gives -1. Truncation would turn -0.5 into 0, a pixel inside the control.
  const Case cases[] = {{{10.75, 20.25}, 10, 20}, {{-0.5, 3.9}, -1, 3}};
  for (const Case& c : cases) {
    Presses.clear();
    Moves.clear();
    const QPointF global = TNative::Widget(Image).mapToGlobal(c.Where);
    // Built by hand because At() takes whole pixels only. As Qt defines it, a move names no button
    // of its own but lists the left one as held, and a release no longer lists it.
    QMouseEvent press(QEvent::MouseButtonPress, c.Where, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, c.Where, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c.Where, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    for (QMouseEvent* event : {&press, &move, &release}) QApplication::sendEvent(&TNative::Widget(Image), event);
    EXPECT_EQ(Presses, (std::vector<Press>{{mbLeft, ssLeft, c.X, c.Y}}));
    EXPECT_EQ(Moves, (std::vector<Move>{{ssLeft, c.X, c.Y}}));
  }
}

// The game draws on a surface of the size the window had when the first game began; a
// window grown later shows its background beside and below it.
TEST(ImageCanvas, IsMadeAtTheControlsSizeOnFirstUseAndKeepsThatSize) {
  // The hidden case matters because alignment must already have given the control its size when
  // the canvas is first asked for.
  for (const bool shown : {true, false}) {
    TForm form;
    form.SetColor(clBtnFace);
    form.SetClientSize(300, 200);
    TImage image(form);
    image.SetAlign(alClient);
    if (shown) {
      form.Show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
    }
    TCanvas& canvas = image.Canvas();
    EXPECT_EQ(canvas.Width(), 300) << "shown " << shown;
    EXPECT_EQ(canvas.Height(), 200) << "shown " << shown;
    EXPECT_EQ(canvas.DevicePixelRatio(), TNative::Widget(image).devicePixelRatioF());

    form.SetClientSize(400, 260);
    EXPECT_EQ(TNative::Widget(image).size(), QSize(400, 260)) << "the control follows the client area";
    // The same object must come back, so a reference taken before the resize stays usable.
    EXPECT_EQ(&image.Canvas(), &canvas);
    EXPECT_EQ(canvas.Width(), 300);
    EXPECT_EQ(canvas.Height(), 200);
    if (!shown) continue;
    const QImage client = TNative::Client(form).grab().toImage();
    // The canvas covers x 0 to 299 and y 0 to 199. The first point is its last pixel, still white;
    // the next two lie just right of it and just below it, and the last is the far corner of the
    // enlarged area.
    EXPECT_EQ(ColorAt(client, {299, 199}), clWhite);
    EXPECT_EQ(ColorAt(client, {300, 100}), DesktopFace());
    EXPECT_EQ(ColorAt(client, {100, 200}), DesktopFace());
    EXPECT_EQ(ColorAt(client, {399, 259}), DesktopFace());
  }
}

// What the screen shows is repainted only on request: the canvas must ask for it.
TEST(ImageCanvas, ADrawingCallRepaintsTheControl) {
  TForm form;
  form.SetClientSize(200, 100);
  TImage image(form);
  image.SetAlign(alClient);
  TCanvas& canvas = image.Canvas();
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  // Reads the screen instead of calling grab(), which renders the widget afresh and would show the
  // drawing even if no repaint had been requested.
  const auto screenColor = [&](QPoint logical) {
    const QWidget* window = &TNative::Widget(form);
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    return ColorAt(shot, TNative::Widget(image).mapTo(window, logical));
  };
  // Waits for the first paint to reach the screen, so that the red seen later can only come from a
  // repaint after the drawing call.
  ASSERT_TRUE(QTest::qWaitFor([&] { return screenColor({50, 50}) == clWhite; }));

  canvas.Pen.Color = clRed;
  canvas.Brush.Color = clRed;
  canvas.Rectangle(40, 40, 60, 60);
  // The repaint happens in the event loop, so the pixel is polled. The point at x 70 lies outside
  // the rectangle and must stay white.
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenColor({50, 50}) == clRed; }));
  EXPECT_EQ(screenColor({70, 50}), clWhite);
}

TEST(ImagePicture, ShowsAtItsOwnSizeFromTheTopLeftOverTheFormsColour) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Left half red, right half transparent.
  QImage picture(64, 64, QImage::Format_ARGB32);
  // A new QImage has undefined contents, so the right half must be cleared explicitly.
  picture.fill(Qt::transparent);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
  const QString path = dir.filePath("icon.png");
  ASSERT_TRUE(picture.save(path));

  TForm form;
  form.SetColor(clBtnFace);
  form.SetClientSize(311, 224);
  TImage image(form);
  image.SetBounds(16, 40, 65, 64);
  image.LoadPicture(path.toStdString());
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));

  const QImage shot = TNative::Client(form).grab().toImage();
  // With the control at x 16, the red half covers columns 16 to 47 and the transparent half 48 to
  // 79. The control is 65 wide and the picture 64, so column 80 belongs to the control alone and
  // would turn red or shift if the picture were stretched.
  EXPECT_EQ(ColorAt(shot, {16, 40}), clRed);
  EXPECT_EQ(ColorAt(shot, {47, 103}), clRed);
  EXPECT_EQ(ColorAt(shot, {48, 40}), DesktopFace()) << "the transparent half";
  EXPECT_EQ(ColorAt(shot, {80, 70}), DesktopFace()) << "the control's column beyond the picture";
  EXPECT_EQ(ColorAt(shot, {15, 40}), DesktopFace());
}

// A control is visible unless hidden, whether its form is shown yet or not.
TEST(ImageVisibility, IsOnUntilHiddenAlsoOnAFormShownAlready) {
  TForm form;
  form.SetClientSize(200, 100);
  TImage before(form);
  // Visible() reports the control's own setting; the Qt widget itself is not visible yet, as its
  // form has not been shown.
  EXPECT_TRUE(before.Visible());
  before.SetVisible(false);
  EXPECT_FALSE(before.Visible());
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  EXPECT_FALSE(TNative::Widget(before).isVisible());

  TImage after(form);
  EXPECT_TRUE(after.Visible());
  // Qt leaves a child widget hidden when it is created under a parent already on screen, so the
  // control has to show itself.
  EXPECT_TRUE(TNative::Widget(after).isVisible());
}

TEST(ImageCursor, ShowsTheShapeOfThePhase) {
  TForm form;
  TImage image(form);
  image.SetCursor(crHandPoint);
  EXPECT_EQ(TNative::Widget(image).cursor().shape(), Qt::PointingHandCursor);
  image.SetCursor(crCross);
  EXPECT_EQ(TNative::Widget(image).cursor().shape(), Qt::CrossCursor);
  image.SetCursor(crDefault);
  // The attribute is set only while a widget has a cursor of its own, so crDefault must remove the
  // cursor, not replace it with an arrow.
  EXPECT_FALSE(TNative::Widget(image).testAttribute(Qt::WA_SetCursor)) << "the platform's default";
  EXPECT_EQ(image.Cursor(), crDefault);
}

}  // namespace
