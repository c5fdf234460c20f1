// The story menus place their difficulty selector and band characters by
// fixed numbers and by the sizes of the frames they are given: the atlases,
// generated here afresh, must make those places look right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ImageTestSupport.h"
#include "Job.h"
#include "support/TempDir.h"

using imagetest::Atlas;
using imagetest::Frame;

namespace {

struct Box {
  double left, top, right, bottom;
  double centreX() const { return (left + right) / 2; }
};

/// Where a frame's drawn pixels land for a sprite at (x, y), moved left by
/// `offsetX` as the label is.
Box placed(const Frame& f, double x, double y, double offsetX = 0) {
  const double left = x - offsetX - f.frameX, top = y - f.frameY;
  return {left, top, left + f.width, top + f.height};
}

/// The same for a sprite turned 90 degrees clockwise about (ox, oy), the
/// centre of the atlas's first frame (set when the frames were assigned).
Box turned(const Frame& f, double x, double y, double ox, double oy) {
  const double x0 = -f.frameX, y0 = -f.frameY;
  return {x + ox + oy - (y0 + f.height), y + oy - ox + x0, x + ox + oy - y0, y + oy - ox + x0 + f.width};
}

bool onScreen(const Box& b) { return b.left >= 0 && b.top >= 0 && b.right <= 1280 && b.bottom <= 720; }

class StoryMenuLayout : public testing::Test {
 protected:
  StoryMenuLayout() {
    const assetgen::Output out(folder.path());
    for (auto& job : assetgen::imageJobs()) {
      if (job.name == "image campaign assets" || job.name == "image campaign characters") job.run(out);
    }
    ui = load("campaign_menu_UI_assets");
    band = load("campaign_menu_UI_characters");
  }
  Atlas load(const std::string& key) const { return Atlas::load(key, folder.path().string() + "/"); }

  const Frame& frame(const std::string& name) const {
    const Frame* f = ui.named(name);
    EXPECT_NE(f, nullptr) << name;
    return f ? *f : ui.frames.front();
  }

  const testsupport::TempDir folder{"story-layout-"};
  Atlas ui, band;
};

struct Label {
  const char* name;
  double offsetX;
};
constexpr Label kLabels[] = {{"EASY0000", 20}, {"NORMAL0000", 70}, {"HARD0000", 20}};

}  // namespace

TEST_F(StoryMenuLayout, TheWeekMenusArrowsStandAboveAndBelowEachLabelOverItsCentre) {
  ASSERT_FALSE(ui.frames.empty());
  const Frame& first = ui.frames.front();
  const double ox = first.frameWidth / 2.0, oy = first.frameHeight / 2.0;
  const Box up = turned(frame("arrow left0000"), 990, 420, ox, oy);
  const Box down = turned(frame("arrow right0000"), 990, 440 + first.frameHeight + 100, ox, oy);
  for (const Label& l : kLabels) {
    SCOPED_TRACE(l.name);
    const Box label = placed(frame(l.name), 1005, 440, l.offsetX);
    EXPECT_LT(up.bottom, label.top);
    EXPECT_LT(label.bottom, down.top);
    EXPECT_NEAR(up.centreX(), label.centreX(), 3);
    EXPECT_NEAR(down.centreX(), label.centreX(), 3);
    EXPECT_TRUE(onScreen(label));
  }
  EXPECT_TRUE(onScreen(up));
  EXPECT_TRUE(onScreen(down));
}

TEST_F(StoryMenuLayout, TheOlderMenusLabelStandsBetweenItsArrowsBesideTheCentredRows) {
  ASSERT_FALSE(ui.frames.empty());
  const int row = frame("tutorial selected0000").frameWidth;
  EXPECT_EQ(frame("WEEK1 select0000").frameWidth, row);
  const double leftX = (1280 - row) / 2.0 + row + 10;
  const double labelX = leftX + 130;
  const Box left = placed(frame("arrow left0000"), leftX, 0);
  const Box right = placed(frame("arrow right0000"), labelX + ui.frames.front().frameWidth + 50, 0);
  for (const Label& l : kLabels) {
    SCOPED_TRACE(l.name);
    const Box label = placed(frame(l.name), labelX, 0, l.offsetX);
    EXPECT_LT(left.right, label.left);
    EXPECT_LT(label.right, right.left);
  }
  EXPECT_LE(right.right, 1280);
}

TEST_F(StoryMenuLayout, TheOlderMenusBandCharactersStandOnOneLineInsideTheBand) {
  // Scaled about their frame's centre: the opponent (x 0.55) with the offset
  // (100, 100) of the title update, the player (x 0.9) and the girlfriend
  // (x 0.5) with the hitbox updated, so drawn from their top-left at y 70.
  const Frame* emmi = band.named("em idle0000");
  const Frame* bf = band.named("BF idle dance white0000");
  const Frame* gf = band.named("GF Dancing Beat WHITE0000");
  ASSERT_TRUE(emmi && bf && gf);
  const auto feet = [](const Frame& f) { return -f.frameY + f.height; };
  const double emmiTop = 70 - 100 + emmi->frameHeight / 2.0 * (1 - 0.55);
  const double emmiFeet = emmiTop + 0.55 * feet(*emmi);
  const double bfFeet = 70 + 0.9 * feet(*bf), gfFeet = 70 + 0.5 * feet(*gf);
  for (double y : {emmiTop, emmiFeet, bfFeet, gfFeet}) {
    EXPECT_GT(y, 56);
    EXPECT_LT(y, 456);
  }
  EXPECT_NEAR(emmiFeet, bfFeet, 15);
  EXPECT_NEAR(gfFeet, bfFeet, 15);
}
