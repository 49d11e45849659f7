/*
 * Checks labels and buttons through the Qt widgets beneath them: which font a label ends up with,
 * when its bounds grow to fit the text, and how a caption containing an ampersand is kept. The
 * label tests show the form first, because the label's size is settled only then.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QWidget>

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
  label.SetFont("Courier New", 11, TFontCharset::Russian);
  label.SetCaption("Quorvale Морской Бой");
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));

  // QFontInfo describes the font actually in use, whereas the widget's font would only repeat the
  // family asked for.
  const QFontInfo info(TNative::Widget(label).font());
  const bool courierInstalled = QFontDatabase::hasFamily("Courier New");
  EXPECT_EQ(info.family(), courierInstalled ? "Courier New" : "Liberation Mono");
  EXPECT_EQ(info.pixelSize(), 11);
  EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic)) << info.family().toStdString();
  EXPECT_EQ(TNative::Widget(label).geometry(), QRect(14, 8, 140, 14)) << "the text fits the bounds";
}

TEST(LabelBounds, GrowToTextWiderThanThey) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 128, 40, 14);
  label.SetFont("Courier New", 11, TFontCharset::Russian);
  label.SetCaption("Quorvale Морской Бой - игра с компьютером");
  EXPECT_EQ(TNative::Widget(label).geometry(), QRect(14, 128, 40, 14)) << "not measured before it is shown";
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&TNative::Widget(form)));
  const QRect bounds = TNative::Widget(label).geometry();
  EXPECT_EQ(bounds.topLeft(), QPoint(14, 128));
  // The caption is far wider than the 40 pixels set, so the width must reach the size hint while
  // the top left corner stays put.
  EXPECT_GE(bounds.width(), TNative::Widget(label).sizeHint().width());
  EXPECT_GE(bounds.height(), 14);
}

TEST(ButtonCaption, ShowsAsItStandsWithNoMnemonic) {
  TForm form;
  TButton button(form);
  button.SetCaption("Да & нет");
  EXPECT_EQ(button.Caption(), "Да & нет");
  const auto* widget = static_cast<const QPushButton*>(&TNative::Widget(button));
  // Qt takes a single & in button text as a mnemonic mark, so the widget must hold the caption in
  // a form that marks none, while Caption() still returns the original string.
  EXPECT_TRUE(QKeySequence::mnemonic(widget->text()).isEmpty());
}

}  // namespace
