/*
 * Checks how an icon picks its grid cells from its key, how it scales, and how it follows a row of
 * the free play list. The fixture's icon() adds each icon to the current state, so stepping the
 * harness updates it and the tests read the outcome from its fields. The selection reaches the
 * icons through the static FreeplayState::curSelected, which is matched against an icon's id.
 */
#include "HealthIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreeplayState.h"
#include "GameTest.h"
#include "TempAssets.h"
#include "flx/core/G.h"
#include "flx/core/State.h"

namespace {

class HealthIconTest : public GameTest {
 protected:
  std::shared_ptr<HealthIcon> icon(const std::string& key, bool isPlayer = false, int id = -1) {
    auto made = std::make_shared<HealthIcon>(key, isPlayer, id);
    flx::G::state()->add(made);
    return made;
  }
};

TEST_F(HealthIconTest, EachKeyShowsItsThreeCellsAndThePlayersAreMirrored) {
  struct Case {
    const char* key;
    bool isPlayer;
    int neutral;  // grid cells neutral, +1 losing, +2 winning
  };
  const Case cases[] = {
      {"bf", true, 0},       {"bf-flamebrain", false, 0}, {"bf-evil", true, 12},  {"gf", false, 3},
      {"gf-evil", false, 3}, {"gf-evilpop", false, 3},    {"gf-cola", false, 3},  {"emmi", false, 6},
      {"basti", false, 18},  {"emmimdm", false, 9},       {"emmimdm3", false, 9}, {"emmi-big", false, 6},
      {"vub", false, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto shown = icon(c.key, c.isPlayer);
    ASSERT_NE(shown->animation.curAnim(), nullptr);
    EXPECT_EQ(shown->animation.name(), c.key);
    EXPECT_EQ(shown->animation.curAnim()->flipX, c.isPlayer);
    EXPECT_FALSE(shown->animation.curAnim()->flipY);
    EXPECT_TRUE(shown->antialiasing);
    EXPECT_EQ(shown->scrollFactor, flx::Point(0, 0));
    // Neutral comes round twice to show that the icon also returns to its first cell. For
    // "bf-evil", whose neutral cell is 12, the expected cells are 12, 13, 14 and 12.
    const int frames[] = {HealthIcon::NEUTRAL, HealthIcon::LOSING, HealthIcon::WINNING, HealthIcon::NEUTRAL};
    for (int frame : frames) {
      shown->setFrame(frame);
      // The step gives the animation a chance to run on; the chosen cell has to hold.
      h.step();
      EXPECT_EQ(shown->animation.frameIndex(), c.neutral + frame) << "frame " << frame << ", a frame later too";
    }
  }
}

TEST_F(HealthIconTest, KeysWithoutCellsShowCellZeroAndIgnoreFrameChanges) {
  for (const char* key : {"face", "dad", "bf-old", "", "mentor"}) {
    SCOPED_TRACE(key);
    auto shown = icon(key, true);
    EXPECT_EQ(shown->animation.curAnim(), nullptr);
    shown->setFrame(HealthIcon::LOSING);
    // A tracker and a matching id are what make an icon show its winning cell, but a key without
    // an animation must stay on cell 0 even then.
    shown->sprTracker = std::make_shared<flx::Sprite>();
    shown->id = FreeplayState::curSelected;
    h.step();
    EXPECT_EQ(shown->animation.frameIndex(), 0);
    EXPECT_EQ(shown->width, 150);
  }
  EXPECT_FALSE(icon("mentor")->antialiasing) << "pixel icons draw sharp";
  EXPECT_EQ(HealthIcon().animation.curAnim(), nullptr) << "the default key is \"face\"";
}

TEST_F(HealthIconTest, SizeFollowsIconScaleAndTheBopShrinksBackInAFifthOfASecond) {
  auto bopped = icon("bf", true);
  EXPECT_EQ(bopped->iconSize, 150);
  bopped->iconScale = 1.25;
  h.step();
  EXPECT_EQ(bopped->width, 187) << "150 x 1.25, rounded down";
  EXPECT_EQ(bopped->height, 187);

  bopped->tweenToDefaultScale(0.2, flx::Ease::quintOut);
  h.stepFor(0.05);
  EXPECT_GT(bopped->width, 150);
  EXPECT_LT(bopped->width, 187);
  // A second bop cancels the first tween: only the new one moves the scale.
  bopped->iconScale = 1.25;
  bopped->tweenToDefaultScale(0.2, flx::Ease::quintOut);
  // The first tween would have ended by now, as 0.05 + 0.19 = 0.24 s is past its 0.2 s, so a scale
  // above 1 comes from the second. That one is done 0.21 s after its own start.
  h.stepFor(0.19);
  EXPECT_GT(bopped->iconScale, 1);
  h.stepFor(0.02);
  EXPECT_DOUBLE_EQ(bopped->iconScale, 1);
  EXPECT_EQ(bopped->width, 150);
}

TEST_F(HealthIconTest, TrackingIconsStandBesideTheirRowAndOnlyTheSelectedOneGrins) {
  std::vector<std::shared_ptr<HealthIcon>> icons;
  for (int row = 0; row < 3; ++row) {
    auto tracked = std::make_shared<flx::Sprite>(100, 200 + 70 * row);
    tracked->setSize(300, 60);
    icons.push_back(icon("gf", false, row));
    icons.back()->sprTracker = tracked;
  }
  // Moving the selection about also shows that the icon selected before falls back to its neutral
  // cell.
  for (int selected : {1, 2, 0}) {
    SCOPED_TRACE(selected);
    FreeplayState::curSelected = selected;
    h.step();
    for (int row = 0; row < 3; ++row) {
      // The icon stands 10 to the right of its row's right edge (100 + 300 + 10 = 410) and 30
      // above its top, so row 1 at 270 gives 240.
      EXPECT_EQ(icons[row]->x, 410);
      EXPECT_EQ(icons[row]->y, 170 + 70 * row);
      // The cells of "gf" start at 3, so 5 is the winning cell.
      EXPECT_EQ(icons[row]->animation.frameIndex(), row == selected ? 5 : 3) << "row " << row;
    }
  }
  // The last pass left curSelected at 0, which this id matches, so only the lack of a tracker
  // keeps the icon neutral.
  auto untracked = icon("gf", false, 0);
  untracked->setPosition(5, 6);
  h.step();
  EXPECT_EQ(untracked->x, 5) << "only a tracking icon moves or changes cells by itself";
  EXPECT_EQ(untracked->animation.frameIndex(), 3);
}

TEST_F(HealthIconTest, AMissingIconGridTracesAndTheIconStillUpdates) {
  TempAssets assets({});
  auto shown = icon("bf", true);
  shown->setFrame(HealthIcon::WINNING);
  shown->iconScale = 1.25;
  h.step();
  EXPECT_TRUE(h.hasTrace("assets/images/iconGrid.png"));
  EXPECT_TRUE(shown->exists);
}

}  // namespace
