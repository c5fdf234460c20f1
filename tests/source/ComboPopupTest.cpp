/*
 * Checks where combo pop-ups start, how large they are, how they move and when they fade. The
 * fixture sets the tempo first, because the fade delays are fractions of a beat. A test then
 * builds a group, asks it for ratings, digits or the break sign, and reads the live sprites back
 * in the order they were asked for. The static comboType decides between a place in the world and
 * a fixed place on the HUD, so a test that depends on it sets it before building the group.
 */
#include "ComboPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Conductor.h"
#include "GameTest.h"
#include "config/Config.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"

namespace {

class ComboPopupTest : public GameTest {
 protected:
  ComboPopupTest() { Conductor::changeBPM(100); }  // a beat of 600 ms

  /// The play state's pop-ups for a player character at (770, 450), added to the state.
  std::shared_ptr<ComboPopup> popups() {
    // In the world the tests expect pop-ups at (520, 375), which is 250 left of and 75 above this
    // position. Those tests leave comboType alone, so they rely on the value it has when a test
    // starts.
    auto made = ComboPopup::forPlay(770, 450, camHUD);
    flx::G::state()->add(made);
    return made;
  }
  // Skips empty slots and members that no longer exist, and keeps member order, so index 0 is the
  // oldest live pop-up. The result is a snapshot: call it again after stepping, since faded
  // pop-ups drop out.
  static std::vector<std::shared_ptr<flx::Sprite>> shown(ComboPopup& group) {
    std::vector<std::shared_ptr<flx::Sprite>> live;
    for (const auto& member : group.members()) {
      if (member && member->exists) live.push_back(member);
    }
    return live;
  }

  std::shared_ptr<flx::Camera> camHUD = std::make_shared<flx::Camera>();
};

TEST_F(ComboPopupTest, SetScalesKeepsTheDigitsBelowAndTheBreakSignAboveTheRating) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> calls;  // after the constructor's own call
    bool replacePrevious;
    double numberY, breakY;
    double ratingScale, numberScale, breakScale;
  };
  const Case cases[] = {
      {"constructed", {}, true, 120 * 0.6 * 1.6, -211 * 0.6 * 0.5, 0.7, 0.6, 0.6},
      {"heads-up scales", {{0.56, 0.6, 0.48}}, true, 115.2, -211 * 0.48 * 0.5, 0.56, 0.6, 0.48},
      // Missing entries are 0: the row starts at the rating's height.
      {"one value", {{1.0}}, true, 0, 0, 1.0, 0, 0},
      {"twice, replacing", {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}, true, 96, -52.75, 0.5, 0.5, 0.5},
      {"twice, adding up", {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}, false, 115.2 + 96 + 96,
       -63.3 - 52.75 - 52.75, 0.5, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The offsets come from the image heights: digits sit 120 * scale * 1.6 below the rating and
    // the sign 211 * scale * 0.5 above it. With the constructor's 0.6 that is 115.2 and -63.3.
    // Without replacePrevious each call adds to the last, so two calls at 0.5 end at 115.2 + 96 +
    // 96 = 307.2.
    ComboPopup group(0, 0, {"ratings", 403, 163, true}, {"numbers", 100, 120, true},
                     {"comboBreak", 348, 211, true});
    for (const auto& scales : c.calls) group.setScales(scales, c.replacePrevious);
    EXPECT_NEAR(group.numberPosition.y, c.numberY, 1e-9);
    EXPECT_NEAR(group.breakPosition.y, c.breakY, 1e-9);
    EXPECT_EQ(group.ratingPosition.y, 0);
    EXPECT_EQ(group.numberPosition.x, 0);
    EXPECT_EQ(group.ratingScale, c.ratingScale);
    EXPECT_EQ(group.numberScale, c.numberScale);
    EXPECT_EQ(group.breakScale, c.breakScale);
  }
}

TEST_F(ComboPopupTest, TheComboShowsOneDigitPerCharacterSixtyPixelsApart) {
  struct Case {
    int combo;
    std::vector<int> digits;
  };
  // Zero still shows one digit, a negative combo shows none, and the largest int needs ten digits
  // without overflowing.
  const Case cases[] = {{105, {1, 0, 5}}, {0, {0}}, {-1, {}}, {2147483647, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    auto group = popups();
    group->comboPopup(c.combo);
    const auto digits = shown(*group);
    ASSERT_EQ(digits.size(), c.digits.size());
    for (std::size_t p = 0; p < digits.size(); ++p) {
      EXPECT_DOUBLE_EQ(digits[p]->x, 520 + 60.0 * static_cast<double>(p)) << "digit " << p;
      EXPECT_DOUBLE_EQ(digits[p]->y, 375 + 115.2);
      // The digit's value doubles as its frame number in the sheet.
      EXPECT_EQ(digits[p]->animation.frameIndex(), c.digits[p]);
      EXPECT_DOUBLE_EQ(digits[p]->scale.x, 0.6);
      EXPECT_TRUE(digits[p]->antialiasing);
      EXPECT_GE(digits[p]->acceleration.y, 150);
      EXPECT_LE(digits[p]->acceleration.y, 250);
      EXPECT_GE(digits[p]->velocity.y, -130);
      EXPECT_LE(digits[p]->velocity.y, -100);
    }
  }
}

TEST_F(ComboPopupTest, RatingsAndTheBreakSignStartAtTheirPlacesAndJumpUp) {
  auto group = popups();
  group->ratingPopup("great");
  EXPECT_TRUE(shown(*group).empty()) << "a name outside the list shows nothing";

  group->ratingPopup("bad");
  group->breakPopup();
  const auto sprites = shown(*group);
  ASSERT_EQ(sprites.size(), 2u);
  const auto& rating = *sprites[0];
  EXPECT_EQ(rating.x, 520);
  EXPECT_EQ(rating.y, 375);
  EXPECT_EQ(rating.animation.frameIndex(), 2);
  // The scaled width is cut to whole pixels: 403 * 0.7 = 282.1 becomes 282, so the scale ends
  // slightly under 0.7.
  EXPECT_DOUBLE_EQ(rating.scale.x, 282.0 / 403);
  EXPECT_EQ(rating.acceleration.y, 250);
  EXPECT_GE(rating.velocity.y, -130);
  EXPECT_LE(rating.velocity.y, -100);
  EXPECT_LE(std::abs(rating.velocity.x), 5);
  const auto& sign = *sprites[1];
  EXPECT_EQ(sign.x, 520);
  EXPECT_NEAR(sign.y, 375 - 63.3, 1e-9);
  EXPECT_EQ(sign.frameWidth(), 348) << "the break image is loaded whole";
  EXPECT_DOUBLE_EQ(sign.scale.x, std::trunc(348 * 0.6) / 348);
  EXPECT_EQ(sign.acceleration.y, 300);
  EXPECT_GE(sign.velocity.y, -130);
  EXPECT_LE(sign.velocity.y, -80);

  const double startY = rating.y;
  h.stepFor(0.1);
  EXPECT_LT(rating.y, startY) << "it jumps up first";
}

TEST_F(ComboPopupTest, RatingsAndDigitsFadeAfterThreeQuartersOfABeatTheBreakSignAfterOneAndAHalf) {
  auto group = popups();
  group->ratingPopup("sick");
  group->comboPopup(12);
  group->breakPopup();
  // A beat is 600 ms, so ratings and digits wait 450 ms and the sign 900 ms before a fade of 200
  // ms.
  h.stepFor(0.45 - 0.01);
  for (const auto& popup : shown(*group)) EXPECT_EQ(popup->alpha(), 1) << "still whole before the delay";
  h.stepFor(0.1);
  EXPECT_LT(shown(*group)[0]->alpha(), 1) << "fading";
  h.stepFor(0.1);
  ASSERT_EQ(shown(*group).size(), 1u) << "rating and digits gone after 0.45 + 0.2 s";
  // The width of 348 tells that the one survivor is the break sign.
  EXPECT_EQ(shown(*group)[0]->frameWidth(), 348);
  h.stepFor(0.9 + 0.2 - 0.65);
  EXPECT_TRUE(shown(*group).empty());
  EXPECT_EQ(group->length(), 0) << "faded pop-ups leave the group";
}

TEST_F(ComboPopupTest, OnTheDisplayThePopUpsStandStillOnTheHudAndMoveAtAFifth) {
  struct Case {
    bool downscroll;
    flx::Point rating, number, sign;
  };
  const Case cases[] = {
      {false, {700, 510}, {320, 480}, {690, 465}},
      {true, {700, 80}, {320, 100}, {690, 85}},
  };
  // Must be set before popups() builds the group, because place, scales and camera all follow from
  // it.
  config::Config::comboType = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downscroll);
    config::Config::downscroll = c.downscroll;
    auto group = popups();
    // The character's position plays no part on the HUD; the sprites get fixed screen places that
    // depend only on downscroll.
    EXPECT_EQ(group->x, 0);
    EXPECT_DOUBLE_EQ(group->ratingScale, 0.56);
    EXPECT_DOUBLE_EQ(group->breakScale, 0.48);
    group->ratingPopup("good");
    group->comboPopup(3);
    group->breakPopup();
    const auto sprites = shown(*group);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(flx::Point(sprites[0]->x, sprites[0]->y), c.rating);
    EXPECT_EQ(flx::Point(sprites[1]->x, sprites[1]->y), c.number);
    EXPECT_EQ(flx::Point(sprites[2]->x, sprites[2]->y), c.sign);
    // A fifth of the world's motion: 250 / 5 = 50 for the rating, 300 / 5 = 60 for the sign, and a
    // jump of 20 to 26 instead of 100 to 130.
    EXPECT_DOUBLE_EQ(sprites[0]->acceleration.y, 50);
    EXPECT_GE(sprites[0]->velocity.y, -26);
    EXPECT_LE(sprites[0]->velocity.y, -20);
    EXPECT_DOUBLE_EQ(sprites[2]->acceleration.y, 60);
    for (const auto& sprite : sprites) {
      EXPECT_EQ(sprite->scrollFactor, flx::Point(0, 0));
      ASSERT_EQ(sprite->cameras.size(), 1u);
      EXPECT_EQ(sprite->cameras[0], camHUD);
    }
  }
}

TEST_F(ComboPopupTest, InTheWorldThePopUpsScrollWithTheWorldCamera) {
  for (int comboType : {0, 2}) {
    config::Config::comboType = comboType;
    auto group = popups();
    group->ratingPopup("shit");
    EXPECT_EQ(shown(*group)[0]->scrollFactor, flx::Point(1, 1));
    EXPECT_TRUE(shown(*group)[0]->cameras.empty()) << "the default camera, the world";
    EXPECT_EQ(shown(*group)[0]->animation.frameIndex(), 3);
  }
}

}  // namespace
