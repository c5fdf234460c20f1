#include "gfx/Frame.h"

#include <gtest/gtest.h>

namespace {

gfx::Point corner(const gfx::Frame& f, bool flipX, bool flipY, gfx::Point local) {
  return f.matrix(flipX, flipY).apply(local);
}

// A 10×4 region trimmed into a 20×8 box at (3, 2).
gfx::Frame trimmed() {
  gfx::Frame f;
  f.frame = {100, 50, 10, 4};
  f.offset = {3, 2};
  f.sourceSize = {20, 8};
  return f;
}

// Stored turned clockwise: a 4×10 region showing as 10×4 in a 10×4 box.
gfx::Frame rotated() {
  gfx::Frame f;
  f.frame = {0, 0, 4, 10};
  f.rotated = true;
  f.sourceSize = {10, 4};
  return f;
}

TEST(FrameMatrix, PlacesRegionCornersInTheSourceBox) {
  struct Case {
    const char* what;
    gfx::Frame frame;
    bool flipX, flipY;
    gfx::Point local, expected;
  } cases[] = {
      {"trim offset", trimmed(), false, false, {0, 0}, {3, 2}},
      {"trim offset, far corner", trimmed(), false, false, {10, 4}, {13, 6}},
      {"flipX mirrors in the full box", trimmed(), true, false, {0, 0}, {17, 2}},
      {"flipY mirrors in the full box", trimmed(), false, true, {0, 0}, {3, 6}},
      // The stored top-right corner is the picture's top-left.
      {"rotated top-right", rotated(), false, false, {4, 0}, {0, 0}},
      {"rotated top-left", rotated(), false, false, {0, 0}, {0, 4}},
      {"rotated bottom-right", rotated(), false, false, {4, 10}, {10, 0}},
      {"rotated and flipped", rotated(), true, false, {4, 0}, {10, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(corner(c.frame, c.flipX, c.flipY, c.local), c.expected) << c.what;
  }
}

TEST(FrameClip, KeepsOnlyThePartInsideTheRect) {
  struct Case {
    const char* what;
    gfx::Frame frame;
    gfx::Rect clip;
    gfx::Rect region;
    gfx::Point offset;
  } cases[] = {
      {"inside the trim", trimmed(), {5, 0, 100, 100}, {102, 50, 8, 4}, {5, 2}},
      {"bottom rows cut", trimmed(), {0, 0, 20, 4}, {100, 50, 10, 2}, {3, 2}},
      {"misses the region", trimmed(), {14, 0, 6, 8}, {}, {}},
      // Shown columns are stored rows: the left 3 columns are the top 3 rows.
      {"rotated, left part", rotated(), {0, 0, 3, 4}, {0, 0, 4, 3}, {0, 0}},
      // The top shown row is the rightmost stored column.
      {"rotated, top row", rotated(), {0, 0, 10, 1}, {3, 0, 1, 10}, {0, 0}},
  };
  for (const auto& c : cases) {
    const gfx::Frame cut = c.frame.clipped(c.clip);
    if (c.region.empty()) {
      EXPECT_TRUE(cut.frame.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(cut.frame, c.region) << c.what;
    EXPECT_EQ(cut.offset, c.offset) << c.what;
    EXPECT_EQ(cut.sourceSize, c.frame.sourceSize) << c.what;
  }
}

TEST(FrameClip, RotatedClipShowsTheSamePixelsWhereTheyWere) {
  // Each shown point of the clipped frame must come from the same stored
  // pixel as in the whole frame.
  const gfx::Frame whole = rotated();
  const gfx::Frame cut = whole.clipped({2, 1, 5, 2});
  const gfx::Matrix wm = whole.matrix(false, false);
  const gfx::Matrix cm = cut.matrix(false, false);
  for (double sx : {0.5, cut.frame.width - 0.5}) {
    for (double sy : {0.5, cut.frame.height - 0.5}) {
      const gfx::Point inCut = cm.apply({sx, sy});
      const gfx::Point inWhole =
          wm.apply({sx + cut.frame.x - whole.frame.x, sy + cut.frame.y - whole.frame.y});
      EXPECT_NEAR(inCut.x, inWhole.x, 1e-9);
      EXPECT_NEAR(inCut.y, inWhole.y, 1e-9);
    }
  }
}

}  // namespace
