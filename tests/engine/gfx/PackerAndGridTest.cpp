/*
 * Checks two ways of cutting a sheet into frames: a text description with one named region per
 * line, and a regular grid. Both take a blank image, since only its size matters, and both report
 * what does not fit through a trace rather than failing.
 */
#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "gfx/GridFrames.h"
#include "gfx/PackerAtlas.h"

namespace {

std::shared_ptr<gfx::Graphic> image(int width, int height) {
  return std::make_shared<gfx::Graphic>("sheet.png", gfx::Bitmap(width, height));
}

TEST(PackerAtlas, ReadsLinesInOrderAndDropsBadOnes) {
  const char* text =
      "walk 1 = 0 0 8 8\r\n"
      "\n"
      "walk 0 = 8 0 8 8\n"
      "broken line\n"
      "short = 1 2 3\n"
      "far = 30 0 8 8\n"
      "last=0 8 16 8";
  testsupport::TraceCapture traces;
  auto atlas = gfx::parsePackerAtlas(image(32, 16), text, "pack.txt");
  ASSERT_EQ(atlas->size(), 3u);
  EXPECT_EQ((*atlas)[0].name, "walk 1");
  EXPECT_EQ((*atlas)[1].name, "walk 0");
  EXPECT_EQ((*atlas)[1].frame, (gfx::Rect{8, 0, 8, 8}));
  EXPECT_EQ((*atlas)[2].name, "last");
  EXPECT_EQ((*atlas)[2].sourceSize, (gfx::Point{16, 8}));
  EXPECT_TRUE(traces.has({"atlas pack.txt: line 4 is not"}));
  EXPECT_TRUE(traces.has({"atlas pack.txt: line 5 is not"}));
  EXPECT_TRUE(traces.has({"atlas pack.txt: line 6 lies outside the 32x16 image"}));
}

TEST(GridFrames, CutsCellsRowByRow) {
  struct Case {
    int width, height, frameWidth, frameHeight;
    std::size_t count;
    gfx::Rect second;
  } cases[] = {
      {40, 20, 10, 10, 8, {10, 0, 10, 10}},
      {40, 20, 0, 0, 2, {20, 0, 20, 20}},   // square cells of the image height
      {40, 20, 20, 0, 2, {20, 0, 20, 20}},  // height follows the width
      {20, 40, 20, 10, 4, {0, 10, 20, 10}},
      {45, 20, 10, 10, 8, {10, 0, 10, 10}},  // partial cells are left out
  };
  // Partial cells are dropped by rounding down: 45 / 10 gives 4 columns and 20 / 10 gives 2 rows,
  // so 8 cells.
  for (const auto& c : cases) {
    auto grid = gfx::makeGridFrames(image(c.width, c.height), c.frameWidth, c.frameHeight);
    ASSERT_EQ(grid->size(), c.count) << c.width << "x" << c.height;
    EXPECT_EQ((*grid)[1].frame, c.second) << c.width << "x" << c.height;
  }
}

TEST(GridFrames, CellsThatDoNotFitGiveNoFrames) {
  // A negative width, a cell wider than the image and one taller than it.
  for (auto [fw, fh] : {std::pair{-1, 8}, std::pair{50, 8}, std::pair{8, 30}}) {
    testsupport::TraceCapture traces;
    EXPECT_TRUE(gfx::makeGridFrames(image(40, 20), fw, fh)->empty()) << fw << "x" << fh;
    EXPECT_TRUE(traces.has({"image sheet.png: no ", "cells fit in the 40x20 image"}));
  }
}

}  // namespace
