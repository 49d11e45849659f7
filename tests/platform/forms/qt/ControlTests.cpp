/*
 * Drives labels and a button through the portable form classes, then reads the Qt widgets beneath
 * them for the font, pixels, bounds and text the user really gets. The label tests show the form
 * and wait for its window to be exposed before they measure, since a label takes its final size
 * only on showing. The button test needs no window, as it only compares texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "Form.h"
#include "StdCtrls.h"
#include "QtNative.h"

namespace {

// The about box's labels name Courier New; where it is missing its metric twin stands in, so
// the lines fit the widths laid out for Courier New, Cyrillic included.
TEST(LabelFont, CourierNewOrItsMetricTwinWithCyrillic) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 8, 140, 14);
  label.SetFont("Courier New", 11, RUSSIAN_CHARSET);
  label.SetCaption("Quorvale Морской Бой");
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));

  // QFontInfo tells which font was matched, where the widget's own font would only repeat the
  // family asked for.
  const QFontInfo info(TNative::Widget(label).font());
  const bool courierInstalled = QFontDatabase::hasFamily("Courier New");
  EXPECT_EQ(info.family(), courierInstalled ? "Courier New" : "Liberation Mono");
  EXPECT_EQ(info.pixelSize(), 11);
  EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic)) << info.family().toStdString();
  // The caption has 20 characters. At 0.6 of 11 pixels each they take about 132 of the 140 pixels,
  // so a wider substitute font would make the label grow and fail here.
  EXPECT_EQ(TNative::Widget(label).geometry(), QRect(14, 8, 140, 14)) << "the text fits the bounds";
}

TEST(LabelText, IsTheDesktopsWindowTextOnTheFormsColour) {
  TForm form;
  form.SetColor(clBtnFace);
  form.SetClientSize(200, 40);
  TLabel label(form);
  label.SetBounds(4, 4, 150, 20);
  label.SetFont("Courier New", 11, RUSSIAN_CHARSET);
  label.SetCaption("ЖЖЖЖЖЖ");
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));

  // RGB32 keeps red, green and blue in the low 24 bits of a pixel, which is what the mask below
  // leaves.
  const QImage shot = TNative::Client(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor ink = QApplication::palette().color(QPalette::WindowText);
  const auto darkest = [&] {
    // Starts from the sum for pure white, 765, so any darker pixel inside the label's bounds
    // replaces it.
    int least = 255 * 3;
    for (int y = 4; y < 24; ++y)
      for (int x = 4; x < 154; ++x) {
        const QColor c = shot.pixelColor(x, y);
        least = std::min(least, c.red() + c.green() + c.blue());
      }
    return least;
  }();
  // The point is inside the label but far right of its six letters, so only a background could
  // colour it.
  EXPECT_EQ(shot.pixel(150, 20) & 0xFFFFFF, clBtnFace) << "the label has no background of its own";
  // The slack of 60 over the three channels allows for smoothed strokes with no pixel of pure ink.
  EXPECT_LE(darkest, ink.red() + ink.green() + ink.blue() + 60) << "the strokes are in the text colour";
}

TEST(LabelBounds, GrowToTextWiderThanThey) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 128, 40, 14);
  label.SetFont("Courier New", 11, RUSSIAN_CHARSET);
  label.SetCaption("Quorvale Морской Бой - игра с компьютером");
  // The text has 41 characters, some 270 pixels, yet the bounds stay 40 wide until the form is
  // shown.
  EXPECT_EQ(TNative::Widget(label).geometry(), QRect(14, 128, 40, 14)) << "not measured before it is shown";
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  const QRect bounds = TNative::Widget(label).geometry();
  EXPECT_EQ(bounds.topLeft(), QPoint(14, 128));
  EXPECT_GE(bounds.width(), TNative::Widget(label).sizeHint().width());
  EXPECT_GE(bounds.height(), 14);
}

TEST(ButtonCaption, ShowsAsItStandsWithNoMnemonic) {
  TForm form;
  TButton button(form);
  button.SetCaption("Да & нет");
  EXPECT_EQ(button.Caption(), "Да & нет");
  // The cast is unchecked: it holds only while a TButton is backed by a QPushButton.
  const auto* widget = static_cast<const QPushButton*>(&TNative::Widget(button));
  // Qt reads a single ampersand as marking the next character for Alt, so the widget's raw text
  // must differ from the caption, which still comes back unchanged above.
  EXPECT_TRUE(QKeySequence::mnemonic(widget->text()).isEmpty());
}

}  // namespace
