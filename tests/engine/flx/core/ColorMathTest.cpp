/*
 * Checks colour parsing, channel packing and a few numeric helpers against fixed values; the tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "flx/core/Color.h"
#include "flx/core/Math.h"

TEST(Color, FromString) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> expected;
  };
  // Six digits get an opaque alpha, so #FF0000 becomes 0xFFFF0000, while eight digits start with
  // their own alpha. Without a prefix the text is rejected.
  const Case cases[] = {
      {"#FF0000", 0xFFFF0000},   {"0x80ff00ff", 0x80FF00FF}, {"0X00FF00", 0xFF00FF00},
      {"#12345", std::nullopt},  {"FF0000", std::nullopt},   {"#GG0000", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto color = flx::Color::fromString(c.text);
    ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text;
    if (color) {
      EXPECT_EQ(color->value, *c.expected) << c.text;
    }
  }
}

TEST(Color, ComponentsAndAlpha) {
  flx::Color color = flx::Color::fromRGB(0x40, 0x1C, 0x7C);
  EXPECT_EQ(color, 0xFF401C7Cu);
  EXPECT_EQ(color.red(), 0x40);
  EXPECT_EQ(color.green(), 0x1C);
  EXPECT_EQ(color.blue(), 0x7C);
  // 0.5 * 255 = 127.5 rounds up to 128, and the colour bits stay untouched.
  color.setAlphaFloat(0.5);
  EXPECT_EQ(color.alpha(), 128);
  EXPECT_EQ(color & 0xFFFFFFu, 0x401C7Cu);
  // Channels clamp rather than wrap: 300 becomes 255 and -4 becomes 0.
  EXPECT_EQ(flx::Color::fromRGB(300, -4, 0, 255), 0xFFFF0000u);
  EXPECT_EQ(flx::Color::fromRGBFloat(1, 0, 0, 0), 0x00FF0000u);
}

TEST(Math, Table) {
  EXPECT_DOUBLE_EQ(flx::Math::remapToRange(5, 0, 10, 100, 200), 150);
  EXPECT_DOUBLE_EQ(flx::Math::remapToRange(-5, 0, 10, 100, 200), 50);
  EXPECT_DOUBLE_EQ(flx::Math::roundDecimal(2.345, 2), 2.35);
  // Halves round towards positive infinity, so -2.5 gives -2, not -3.
  EXPECT_DOUBLE_EQ(flx::Math::roundDecimal(-2.5, 0), -2);
  EXPECT_EQ(flx::Math::bound(5, 0, 3), 3);
  EXPECT_EQ(flx::Math::bound(-1, 0, 3), 0);
  EXPECT_DOUBLE_EQ(flx::Math::lerp(10, 20, 0.25), 12.5);
}
