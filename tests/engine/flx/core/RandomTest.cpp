/*
 * Pins the generator to known sequences, so a change in its arithmetic or in the number of draws
 * per call shows up. It also checks how seeds are normalised and that ranged picks keep their
 * bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flx/core/Random.h"

TEST(Random, ParkMillerSequenceFromASeed) {
  flx::Random random(1);
  std::vector<int> raw;
  for (int i = 0; i < 4; ++i) raw.push_back(random.int_());
  // From seed 1 the first value is the multiplier 48271 itself; its square, 2330089441, less
  // 2147483647 gives 182605794.
  EXPECT_EQ(raw, (std::vector<int>{48271, 182605794, 1291394886, 1914720637}));

  flx::Random seeded(42);
  EXPECT_EQ(seeded.int_(1, 6), 1);
  EXPECT_EQ(seeded.int_(1, 6), 4);
  EXPECT_EQ(seeded.int_(1, 6), 2);
  EXPECT_DOUBLE_EQ(seeded.float_(10, 20), 14.476736371627421);
  EXPECT_DOUBLE_EQ(seeded.float_(10, 20), 16.5413948272082);
  // The current seed is the last raw value drawn: 1404753842 / 2147483647 is about 0.654, hence
  // the 16.54 above.
  EXPECT_EQ(seeded.currentSeed(), 1404753842);
  EXPECT_EQ(seeded.initialSeed(), 42);
}

TEST(Random, SeedsOutsideTheGeneratorsRangeAreBroughtIntoIt) {
  // Zero would stay zero under multiplication, so it becomes 1.
  EXPECT_EQ(flx::Random(0).initialSeed(), 1);
  EXPECT_EQ(flx::Random(flx::Random::MODULUS).initialSeed(), 1);
  EXPECT_EQ(flx::Random(-5).initialSeed(), flx::Random::MODULUS - 5);
}

TEST(Random, IntIsInclusiveAndPicksStayInRange) {
  flx::Random random(7);
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 400; ++i) {
    const int value = random.int_(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    ++seen[static_cast<std::size_t>(value)];
  }
  // Both bounds, 0 and 3, must turn up as well as the values between.
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
  EXPECT_EQ(random.int_(5, 5), 5);

  std::vector<int> items{1, 2, 3, 4, 5};
  random.shuffle(items);
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_NE(std::find(items.begin(), items.end(), random.getObject(items)), items.end());
  EXPECT_FALSE(random.bool_(0));
  EXPECT_TRUE(random.bool_(100));
}
