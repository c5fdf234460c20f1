/*
 * Checks one fixed box against a table of other rects, then the box's own edges.
 */
#include "gfx/Rect.h"

#include <gtest/gtest.h>

TEST(Rect, OverlapsAndIntersectionOfTwoRects) {
  const gfx::Rect box{10, 20, 30, 40};
  const struct {
    gfx::Rect other;
    bool overlaps;
    // Starts at the larger left and the larger top. If either side comes to nothing both sizes are
    // 0: the right-edge case shares 10 rows with the box, yet gives 0 by 0.
    gfx::Rect intersection;
  } cases[] = {
      {{20, 30, 100, 100}, true, {20, 30, 20, 30}},
      {{0, 0, 100, 100}, true, {10, 20, 30, 40}},        // around it: all of it
      {{40, 20, 10, 10}, false, {40, 20, 0, 0}},         // touching the right edge
      {{10, 60, 10, 10}, false, {10, 60, 0, 0}},         // touching the bottom edge
      {{100, 100, 5, 5}, false, {100, 100, 0, 0}},       // apart: empty, at the far corner
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    EXPECT_EQ(c.other.overlaps(box), c.overlaps) << c.other.x << "," << c.other.y;
    EXPECT_EQ(box.intersection(c.other), c.intersection) << c.other.x << "," << c.other.y;
    EXPECT_EQ(box.intersection(c.other).empty(), !c.overlaps);
  }
  EXPECT_EQ(box.left(), 10);
  EXPECT_EQ(box.top(), 20);
  // Exclusive: 10 + 30 = 40 is the first column past the box.
  EXPECT_EQ(box.right(), 40);
  EXPECT_EQ(box.bottom(), 60);
}
