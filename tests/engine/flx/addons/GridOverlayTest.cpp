/*
 * Probes single pixels of generated two-colour grids, with and without alternating rows, and then
 * the size and colours a grid sprite gets by default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flx/addons/GridOverlay.h"
#include "testkit/Harness.h"

namespace {

TEST(GridOverlayTest, CellsAlternateAlongRowsAndOptionallyDownColumns) {
  testkit::Harness harness;
  harness.step();
  constexpr std::uint32_t a = 0xFF584D7A;
  constexpr std::uint32_t b = 0xFF2B2423;
  struct Case {
    // On, the colour also flips from row to row, giving a checkerboard; off, each column keeps one
    // colour all the way down.
    bool alternate;
    int x;
    int y;
    std::uint32_t color;
  };
  const std::vector<Case> cases = {
      {true, 0, 0, a},   {true, 9, 9, a},   {true, 10, 0, b}, {true, 0, 10, b},
      {true, 10, 10, a}, {true, 24, 24, a},  // the cut-off corner cell is drawn in part
      {false, 0, 10, a}, {false, 10, 10, b},
  };
  // Pixel (24, 24) lies in cell (2, 2), of which 5 × 5 pixels fit in the image; 2 + 2 is even, so
  // it has the first colour.
  for (const Case& c : cases) {
    auto grid = flx::GridOverlay::createGrid(10, 10, 25, 25, c.alternate, a, b);
    ASSERT_EQ(grid->width(), 25);
    EXPECT_EQ(grid->pixels()->getPixel32(c.x, c.y), c.color)
        << "alternate " << c.alternate << " at " << c.x << "," << c.y;
  }

  auto sprite = flx::GridOverlay::create(10, 10);
  EXPECT_EQ(sprite->width, 1280) << "the game's size by default";
  EXPECT_EQ(sprite->height, 720);
  EXPECT_EQ(sprite->pixels()->getPixel32(0, 0), 0xFFE7E6E6u);
  EXPECT_EQ(sprite->pixels()->getPixel32(10, 0), 0xFFD6D6D6u);
}

}  // namespace
