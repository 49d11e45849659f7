#include <gtest/gtest.h>

#include "Scale.h"

namespace {

// A press at a device pixel is reported at the logical pixel that holds it, towards the
// top-left also left of or above the control.
TEST(Scale, ADevicePixelIsInTheLogicalPixelThatHoldsIt) {
  struct Case {
    std::int32_t Device;
    std::uint32_t Dpi;
    std::int32_t Logical;
  };
  const Case cases[] = {{0, 96, 0},     {563, 96, 563},  {1126, 192, 563}, {1127, 192, 563},
                        {3, 192, 1},    {-1, 192, -1},   {-2, 192, -1},    {844, 144, 562}};
  for (const Case& c : cases) EXPECT_EQ(ToLogical(c.Device, c.Dpi), c.Logical) << c.Device << " at " << c.Dpi << " dpi";
}

// A measured text is given logical bounds that hold all of it.
TEST(Scale, ALengthIsCoveredInFull) {
  struct Case {
    std::int32_t Device;
    std::uint32_t Dpi;
    std::int32_t Covering;
  };
  const Case cases[] = {{0, 192, 0}, {1126, 192, 563}, {1127, 192, 564}, {845, 144, 564}, {11, 96, 11}};
  for (const Case& c : cases)
    EXPECT_EQ(CoveringLogical(c.Device, c.Dpi), c.Covering) << c.Device << " at " << c.Dpi << " dpi";
}

TEST(Scale, LogicalSizesAtTheScreensDpi) {
  EXPECT_EQ(ToDevice(563, 96), 563);
  EXPECT_EQ(ToDevice(563, 144), 844);
  EXPECT_EQ(ToDevice(292, 192), 584);
}

}  // namespace
