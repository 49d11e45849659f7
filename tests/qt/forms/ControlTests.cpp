#include <gtest/gtest.h>

#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

#include "Form.h"
#include "StdCtrls.h"
#include "QtNative.h"

namespace {

// A label is measured only while it is shown: measuring loads its font, which the about box,
// made at start-up and seldom shown, would load for nothing.
TEST(Label, KeepsItsBoundsUntilShown) {
  TForm form;
  TLabel label(form);
  label.SetBounds(14, 128, 40, 14);
  label.SetFont("Courier New", 11, TFontCharset::Russian);
  label.SetCaption("Quorvale Морской Бой - игра с компьютером");
  EXPECT_EQ(TNative::Widget(label).geometry(), QRect(14, 128, 40, 14));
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
