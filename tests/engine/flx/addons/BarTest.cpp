/*
 * Checks a progress bar in two parts: how it turns a sampled value into a percentage and a filled
 * length, and which pixels it then paints. The first test reads the numbers after update(), the
 * second sets a value directly, draws and probes single pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flx/addons/Bar.h"
#include "testkit/Harness.h"

namespace {

using flx::Bar;
using flx::FillDirection;

class BarTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  void SetUp() override { harness.step(); }
};

TEST_F(BarTest, ValueIsSampledClampedAndQuantised) {
  // The bar's callback reads this by reference, so it must be declared before the bar and outlive
  // it.
  double health = 0.5;
  // The health bar's shape: 593 wide, 0..2.
  Bar bar(0, 0, FillDirection::RIGHT_TO_LEFT, 593, 11, [&] { return health; }, 0, 2);
  EXPECT_EQ(bar.value(), 0.5) << "sampled when made";
  struct Case {
    double health;
    double value;
    double percent;
    int filled;  // round(int(fraction × 100) × 5.93)
  };
  const std::vector<Case> cases = {
      {1, 1, 50, 297},         // 296.5 rounds up
      {1.234, 1.234, 61, 362},  // 61.7 %: whole percents only
      {0.0199, 0.0199, 0, 0},
      {0.02, 0.02, 1, 6},
      {2.5, 2, 100, 593},  // clamped
      {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    health = c.health;
    // Works because each case's value differs from the one the bar still holds from the case
    // before; keep neighbouring values distinct.
    EXPECT_NE(bar.value(), c.value) << "sampled only in the bar's own update";
    bar.update(0);
    EXPECT_DOUBLE_EQ(bar.value(), c.value) << c.health;
    EXPECT_EQ(bar.percent(), c.percent) << c.health;
    // For 1.234 of 2 the fraction is 0.617, cut to 61, and 61 × 5.93 = 361.73 rounds to 362.
    // 0.0199 is 0.995 % and is cut to 0, so nothing is filled.
    EXPECT_EQ(bar.filledLength(), c.filled) << c.health;
    health = c.health + 0.5;  // makes the next "not yet sampled" check meaningful
  }
}

TEST_F(BarTest, FillsFromItsDirectionsStartInsideTheBorder) {
  constexpr std::uint32_t empty = 0xFFFF0000;
  constexpr std::uint32_t filled = 0xFF66FF33;
  constexpr std::uint32_t border = 0xFF000000;
  struct Case {
    FillDirection direction;
    bool showBorder;
    int x;  // probed on the middle row
    std::uint32_t color;
  };
  // A 12 × 12 bar at 20 %: 2 px filled (2.4 rounded), and 2 of the 10
  // inside a border.
  const std::vector<Case> cases = {
      {FillDirection::LEFT_TO_RIGHT, false, 1, filled}, {FillDirection::LEFT_TO_RIGHT, false, 2, empty},
      {FillDirection::RIGHT_TO_LEFT, false, 10, filled}, {FillDirection::RIGHT_TO_LEFT, false, 9, empty},
      {FillDirection::RIGHT_TO_LEFT, true, 11, border}, {FillDirection::RIGHT_TO_LEFT, true, 9, filled},
      {FillDirection::RIGHT_TO_LEFT, true, 8, empty},
  };
  // Without a border, filling from the right takes columns 11 and 10, so 9 is empty. With one,
  // column 11 is border and the inside spans 1 to 10, so the fill takes 10 and 9 and leaves 8
  // empty.
  for (const Case& c : cases) {
    // No callback, so the value comes from setValue(): 20 in 0..100 is the 20 %.
    auto bar = std::make_shared<Bar>(0, 0, c.direction, 12, 12, nullptr, 0, 100);
    bar->createFilledBar(empty, filled, c.showBorder, border);
    bar->setValue(20);
    bar->draw();
    EXPECT_EQ(bar->pixels()->getPixel32(c.x, 6), c.color)
        << "direction " << static_cast<int>(c.direction) << " border " << c.showBorder << " x " << c.x;
  }
}

}  // namespace
