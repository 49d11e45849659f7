#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "DesktopPalette.h"
#include "Form.h"
#include "Image.h"
#include "StdCtrls.h"
#include "QtNative.h"

namespace {

int Distance(QRgb a, TColor b) {
  return std::abs(qRed(a) - int(b >> 16 & 0xFF)) + std::abs(qGreen(a) - int(b >> 8 & 0xFF)) +
         std::abs(qBlue(a) - int(b & 0xFF));
}

// How near the pixels of the area come to the colour: 0 where one of them is that colour.
int NearestTo(const QImage& shot, QRect area, TColor color) {
  int nearest = 255 * 3;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) nearest = std::min(nearest, Distance(shot.pixel(x, y), color));
  return nearest;
}

// Laid out as the about box is: a label on the desktop's face, and a drawing of the game's own
// beside it.
struct AboutLikeForm {
  AboutLikeForm() {
    Form.SetColor(clBtnFace);
    Form.SetClientSize(311, 224);
    Label.SetBounds(14, 8, 140, 14);
    Label.SetFont("Courier New", 11, TFontCharset::Russian);
    Label.SetCaption("ЖЖЖЖЖЖ");
    Board.SetBounds(200, 100, 40, 40);
    Board.Canvas();
  }

  QImage Shot() const {
    return TNative::Client(Form).grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  TForm Form;
  TLabel Label{Form};
  TImage Board{Form};
};

// On a dark theme the text is light; a face that kept its own light grey hid it.
TEST(DesktopTheme, TheFormsFaceAndTheLabelsTextAreTheThemesAndFollowItsChanges) {
  struct Case {
    const char* Name;
    std::function<void()> BeforeShowing;
    std::function<void()> WhileShown;
  };
  const QPalette desktops = QApplication::palette();
  const auto dark = [] { QApplication::setPalette(DarkPalette()); };
  const Case cases[] = {
      {"the desktop's own theme", {}, {}},
      {"a dark theme from the start", dark, {}},
      {"a dark theme chosen while shown", {}, dark},
      {"back from a dark theme while shown", dark, [&] { QApplication::setPalette(desktops); }},
  };
  for (const Case& c : cases) {
    const TPaletteRestorer restorer;
    if (c.BeforeShowing) c.BeforeShowing();
    AboutLikeForm about;
    about.Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(about.Form))) << c.Name;
    if (c.WhileShown) c.WhileShown();
    // Qt passes a change of theme on to the widgets through the event loop.
    QCoreApplication::processEvents();
    ASSERT_GT(Distance(QApplication::palette().color(QPalette::Window).rgb(), DesktopInk()), 300) << c.Name;

    const QImage shot = about.Shot();
    const QRect text(14, 8, 80, 14);
    EXPECT_EQ(shot.pixel(150, 60) & RGB_MASK, DesktopFace()) << c.Name;
    EXPECT_EQ(shot.pixel(150, 20) & RGB_MASK, DesktopFace()) << c.Name << ": the label has no background of its own";
    EXPECT_LE(NearestTo(shot, text, DesktopInk()), 60) << c.Name << ": the strokes are in the text colour";
    EXPECT_EQ(shot.pixel(220, 120) & RGB_MASK, clWhite) << c.Name << ": a drawing keeps its own colours";
  }
}

TEST(DesktopTheme, AFormsOwnColourStaysThroughAChangeOfTheme) {
  const TPaletteRestorer restorer;
  TForm form;
  form.SetColor(clBtnFace);
  form.SetColor(clRed);
  form.SetClientSize(100, 50);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  EXPECT_EQ(TNative::Client(form).grab().toImage().pixel(50, 25) & RGB_MASK, clRed);

  form.SetColor(clBtnFace);
  EXPECT_EQ(TNative::Client(form).grab().toImage().pixel(50, 25) & RGB_MASK, DesktopFace()) << "the desktop's again";
}

// Either system colour names the desktop's, whichever the form is given, and follows the theme.
TEST(DesktopTheme, EverySystemColourIsTheDesktopsAndFollowsItsTheme) {
  const TPaletteRestorer restorer;
  TForm form;
  form.SetColor(clWindowText);
  form.SetClientSize(100, 50);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  const auto shown = [&] { return TNative::Client(form).grab().toImage().pixel(50, 25) & RGB_MASK; };
  EXPECT_EQ(shown(), DesktopInk());
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), DesktopInk()) << "the dark theme's text colour";
  form.SetColor(clBtnFace);
  EXPECT_EQ(shown(), DesktopFace());
}

}  // namespace
