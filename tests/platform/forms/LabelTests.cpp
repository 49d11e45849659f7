#include <gtest/gtest.h>

#include <algorithm>

#include "ShownLabel.h"

namespace {

// The about box's labels name Courier New with its Cyrillic faces. Where the family is missing
// its metric twin stands in, not the system's fallback, so that the lines keep the widths laid
// out for Courier New; and once shown, a label keeps the bounds its text fits in and grows to
// hold a text that is wider.
TEST(Label, CourierNewOrItsTwinInCyrillicGrowingToItsText) {
  struct Case {
    const char* Name;
    std::int32_t Left, Top, Width, Height;
    const char* Caption;
    bool Fits;
  };
  const Case cases[] = {
      {"a text that fits", 14, 8, 140, 14, "Quorvale Морской Бой", true},
      {"a text wider than the bounds", 14, 128, 40, 14, "Quorvale Морской Бой - игра с компьютером", false},
  };
  const std::string family = ShownLabel::Installed("Courier New") ? "Courier New" : "Liberation Mono";
  for (const Case& c : cases) {
    TForm form;
    TLabel label(form);
    label.SetBounds(c.Left, c.Top, c.Width, c.Height);
    label.SetFont("Courier New", 11, TFontCharset::Russian);
    label.SetCaption(c.Caption);
    ASSERT_TRUE(ShownLabel::Show(form)) << c.Name;

    const TShownLabel shown = ShownLabel::Read(label);
    EXPECT_EQ(shown.Family, family) << c.Name;
    EXPECT_EQ(shown.PixelHeight, 11) << c.Name;
    EXPECT_TRUE(shown.Cyrillic) << c.Name << ": " << shown.Family;
    EXPECT_EQ(shown.TextWidth <= c.Width && shown.TextHeight <= c.Height, c.Fits) << c.Name;
    EXPECT_EQ(shown.Left, c.Left) << c.Name;
    EXPECT_EQ(shown.Top, c.Top) << c.Name;
    EXPECT_EQ(shown.Width, std::max(c.Width, shown.TextWidth)) << c.Name;
    EXPECT_EQ(shown.Height, std::max(c.Height, shown.TextHeight)) << c.Name;
    form.Close();
  }
}

}  // namespace
