// The icon compiled into the program, as the window and the about box load it.
#include "AppIcon.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

TEST(AppIcon, ResourceIsA64By64PictureOnATransparentGround) {
  const QImage image(QString::fromLatin1(AppIconPath()));
  ASSERT_FALSE(image.isNull()) << "resource not built in: " << AppIconPath();
  EXPECT_EQ(image.width(), 64);
  EXPECT_EQ(image.height(), 64);
  // The tile has rounded corners; a renderer that fills the background would show a square.
  ASSERT_TRUE(image.hasAlphaChannel());
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255);
}
