/*
 * Checks that portraits are scaled, placed and shown correctly, and that their slides and fades
 * start and end where expected. A typical test builds a portrait, shows an expression with
 * playFrame(), starts an effect and steps the harness, then compares position, size or alpha.
 * Positions are measured from a home point, refx for the left edge and refy for the bottom edge,
 * so frames of different heights stand on one line. Where exact frames matter, a small temporary
 * sheet is set up before the portrait is built.
 */
#include "Portrait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/display/Animation.h"
#include "flx/tween/Ease.h"
#include "rt/Num.h"
#include "source/GameTest.h"
#include "source/TempAssets.h"

namespace {

class PortraitTest : public GameTest {
 protected:
  std::shared_ptr<Portrait> make(double x, double y, const std::string& key) {
    return std::make_shared<Portrait>(x, y, key);
  }
  /// A sheet for the speaker `key` holding these SubTexture lines, on a 4×2 image.
  static TempAssets sheetOf(const std::string& key, const std::string& subTextures) {
    // The image and the atlas share one path stem. Callers keep the result in a named local while
    // the portrait is built and used.
    const std::string stem = "assets/images/portraits/" + key;
    return TempAssets({{stem + ".png", "IMAGE", ""},
                       {stem + ".xml", "TEXT",
                        "<TextureAtlas imagePath=\"" + key + ".png\">" + subTextures + "</TextureAtlas>"}});
  }
  /// The bottom edge of what shows now.
  static double bottom(const Portrait& portrait) { return portrait.y + portrait.height; }
};

TEST_F(PortraitTest, EachSpeakerIsScaledByItsFactorAndStandsHiddenOnItsHomeLine) {
  struct Case {
    const char* key;
    double x, y;
    double factor;
    const char* shows;  // the expression current after construction
  };
  const Case cases[] = {
      {"bf", 50, 126, 0.4, "default"},          {"bfevil", 54, 143, 0.4, "default"},
      {"gf", -20, 130, 0.45, "default"},        {"gfmdm", 70, 173, 0.25, "default"},
      {"emmy", -10, 80, 0.3, "default"},        {"emmy2", 93, 154, 0.25, "H1"},
      {"emmyevil", 98, 150, 0.3, "mouthopen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto portrait = make(c.x, c.y, c.key);
    EXPECT_EQ(portrait->character, c.key);
    EXPECT_DOUBLE_EQ(portrait->resize, c.factor);
    EXPECT_GT(portrait->originalWidth, 0);
    // The scaled width is cut to a whole number: a factor of 0.45 on a width of 101 would give 45,
    // not 45.45.
    EXPECT_DOUBLE_EQ(portrait->width, rt::stdInt(portrait->originalWidth * c.factor));
    EXPECT_DOUBLE_EQ(portrait->refx, c.x);
    EXPECT_DOUBLE_EQ(portrait->refy, c.y + portrait->height);
    EXPECT_DOUBLE_EQ(portrait->x, c.x);
    EXPECT_DOUBLE_EQ(bottom(*portrait), portrait->refy);
    EXPECT_EQ(portrait->animation.name(), c.shows);
    EXPECT_FALSE(portrait->visible);
    // Hiding works through visible alone; alpha stays at 1, so showing the portrait needs no fade.
    EXPECT_DOUBLE_EQ(portrait->alpha(), 1);
    EXPECT_EQ(portrait->scrollFactor.x, 0);
    EXPECT_TRUE(portrait->antialiasing);
  }
}

TEST_F(PortraitTest, ExpressionsOfOneSpeakerShareTheBottomLineWhateverTheirFrameHeight) {
  // Two frames of different heights, the first the taller.
  const TempAssets sheet = sheetOf("gf", R"(
      <SubTexture name="gfneutral.png0000" x="0" y="0" width="4" height="2"/>
      <SubTexture name="gfshockKIWAMI.png0000" x="0" y="0" width="4" height="1"/>)");
  auto gf = make(-20, 130, "gf");
  const double home = gf->refy;
  EXPECT_DOUBLE_EQ(home, 130 + gf->height);
  // Goes to the shorter frame, back to the taller and down again, so a y shift that built up from
  // one change to the next would show.
  for (const char* expression : {"scared", "default", "scared"}) {
    SCOPED_TRACE(expression);
    gf->playFrame(std::string(expression));
    EXPECT_TRUE(gf->visible);
    EXPECT_EQ(gf->animation.name(), expression);
    EXPECT_DOUBLE_EQ(bottom(*gf), home);
    EXPECT_DOUBLE_EQ(gf->x, -20);
  }
  // The shorter frame was shown last, and home - 130 is the height at construction. The two
  // heights really differ, so the bottom line checks above weren't met by equal frames.
  EXPECT_LT(gf->height, home - 130);
}

TEST_F(PortraitTest, AKeyWithoutASheetShowsBfUnderItsOwnName) {
  auto portrait = make(10, 20, "bfmdm");
  // The requested key stays in character, while the factor 0.4 and the expressions are those of
  // bf.
  EXPECT_EQ(portrait->character, "bfmdm");
  EXPECT_TRUE(h.hasTrace(": bf"));
  EXPECT_DOUBLE_EQ(portrait->resize, 0.4);
  for (const char* expression : {"confused", "default", "soul", "thumbsup"}) {
    EXPECT_TRUE(portrait->animation.exists(expression)) << expression;
  }
}

TEST_F(PortraitTest, ShowingWithoutAnExpressionShowsDefaultOrKeepsTheLastOne) {
  auto bf = make(50, 126, "bf");
  bf->playFrame(std::string("thumbsup"));
  bf->playFrame();
  EXPECT_EQ(bf->animation.name(), "default");

  // No "default" of its own: the last expression stays.
  auto emmy2 = make(93, 154, "emmy2");
  emmy2->playFrame(std::string("dark2"));
  emmy2->playFrame();
  EXPECT_EQ(emmy2->animation.name(), "dark2");
  // An empty name names nothing either.
  emmy2->playFrame(std::string());
  EXPECT_EQ(emmy2->animation.name(), "dark2");
}

TEST_F(PortraitTest, AddAnim2MakesAStillOfTheIndexedFramesInTheOrderGiven) {
  const TempAssets sheet = sheetOf("bf", R"(
      <SubTexture name="default0000" x="0" y="0" width="4" height="2"/>
      <SubTexture name="wave0000" x="0" y="0" width="3" height="2"/>
      <SubTexture name="wave0001" x="0" y="0" width="2" height="2"/>
      <SubTexture name="wave0002" x="0" y="0" width="1" height="2"/>
      <SubTexture name="wave0002end" x="0" y="0" width="1" height="1"/>)");
  auto bf = make(50, 126, "bf");
  // Index 7 has no frame; "wave0002end" has a postfix and is not index 2.
  bf->addAnim2("wave", "wave", {2, 7, 0});
  const flx::Animation* wave = bf->animation.getByName("wave");
  ASSERT_NE(wave, nullptr);
  // Frames number from 0 in sheet order, starting with default0000, so wave0002 is 3 and wave0000
  // is 1. Asking for {2, 7, 0} skips 7 and keeps the given order, which makes {3, 1}.
  EXPECT_EQ(wave->frames, (std::vector<int>{3, 1}));
  EXPECT_DOUBLE_EQ(wave->frameRate(), 0);
  EXPECT_FALSE(wave->looped);
  bf->playFrame(std::string("wave"));
  // At a frame rate of 0 the animation doesn't advance, so the first listed frame still shows
  // after a full second.
  h.stepFor(1);
  EXPECT_EQ(bf->animation.frameName(), "wave0002");

  bf->addAnim2("none", "wave", {5});
  EXPECT_FALSE(bf->animation.exists("none"));
}

TEST_F(PortraitTest, UpdateSizeScalesTheFirstFramesWidthByTheSizeFactor) {
  auto gfmdm = make(70, 173, "gfmdm");
  const double aspect = double(gfmdm->frameHeight()) / gfmdm->frameWidth();
  // Changes the current size first, because updateSize() has to start from originalWidth. Scaling
  // the width in use would give 100 * 0.5 = 50 instead.
  gfmdm->setGraphicSize(100);
  gfmdm->updateHitbox();
  gfmdm->resize = 0.5;
  gfmdm->updateSize();
  EXPECT_DOUBLE_EQ(gfmdm->width, rt::stdInt(gfmdm->originalWidth * 0.5));
  EXPECT_NEAR(gfmdm->height, gfmdm->width * aspect, 1);
  EXPECT_DOUBLE_EQ(gfmdm->scale.x, gfmdm->scale.y);
}

TEST_F(PortraitTest, MotionsStartWhereTheTableSaysAndEndWhereTheyShould) {
  struct Case {
    const char* name;
    std::function<void(Portrait&)> motion;
    std::function<double(const Portrait&)> xAtStart;  // right after the call
    std::function<double(const Portrait&)> xAtEnd;    // after its duration
    double seconds;
  };
  const auto home = [](const Portrait& p) { return p.refx; };
  // Leaves the same gap on the right as home has on the left. With refx 50 and a width of 200, x
  // is 1280 - 50 - 200 = 1030 and the right edge is at 1230.
  const auto mirrored = [](const Portrait& p) { return 1280 - p.refx - p.width; };
  const auto offLeft = [](const Portrait& p) { return -p.width; };
  const auto offRight = [](const Portrait&) { return 1280.0; };
  const Case cases[] = {
      {"enterStageLeft", [](Portrait& p) { p.effectEnterStageLeft(0.4); }, offLeft, home, 0.4},
      {"enterStageRight", [](Portrait& p) { p.effectEnterStageRight(); }, offRight, home, 1},
      {"exitStageLeft", [](Portrait& p) { p.effectExitStageLeft(0.5); }, home, offLeft, 0.5},
      {"exitStageRight", [](Portrait& p) { p.effectExitStageRight(); }, home, offRight, 1},
      {"toLeft", [](Portrait& p) { p.effectToLeft(); }, mirrored, home, 1},
      {"toRight", [](Portrait& p) { p.effectToRight(); }, home, mirrored, 1},
      {"flipRight", [](Portrait& p) { p.effectFlipRight(); }, mirrored, mirrored, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bf = make(50, 126, "bf");
    bf->playFrame();
    c.motion(*bf);
    // Compared before any step, so the motion must place the portrait during the call and not wait
    // for the first tween update.
    EXPECT_DOUBLE_EQ(bf->x, c.xAtStart(*bf));
    EXPECT_DOUBLE_EQ(bottom(*bf), bf->refy);
    h.stepFor(c.seconds + 0.01);
    EXPECT_DOUBLE_EQ(bf->x, c.xAtEnd(*bf));
    EXPECT_DOUBLE_EQ(bottom(*bf), bf->refy);
  }
}

TEST_F(PortraitTest, ToRightSlidesHomeToTheMirroredPlaceInOneSecondWithQuintOut) {
  auto bf = make(50, 126, "bf");
  bf->playFrame();
  bf->x = 300;  // wherever it was, it starts from home
  bf->effectToRight();
  const double mirrored = 1280 - 50 - bf->width;
  h.stepFor(0.5);
  // Takes the time the tween itself counted, since steps may not add up to exactly 0.5. The slide
  // lasts one second, so elapsed time equals progress and goes straight into the ease.
  const double t = bf->posTween->elapsedTime();
  EXPECT_NEAR(bf->x, 50 + (mirrored - 50) * flx::Ease::quintOut(t), 1e-9);
  h.stepFor(0.51);
  EXPECT_DOUBLE_EQ(bf->x, mirrored);
}

TEST_F(PortraitTest, ANewFadeCancelsTheRunningOne) {
  auto bf = make(50, 126, "bf");
  bf->playFrame();
  bf->effectFadeIn();
  EXPECT_DOUBLE_EQ(bf->alpha(), 0);
  h.stepFor(0.3);
  bf->effectFadeOut();
  // The fade-out starts from full alpha, not from the value the fade-in had reached.
  EXPECT_DOUBLE_EQ(bf->alpha(), 1);
  h.stepFor(0.5);
  EXPECT_NEAR(bf->alpha(), 0.5, 0.02);
  h.stepFor(0.51);
  EXPECT_DOUBLE_EQ(bf->alpha(), 0);
}

TEST_F(PortraitTest, HideStopsASlideWhereItIsAndTheNextShowPutsItHome) {
  auto bf = make(50, 126, "bf");
  bf->playFrame();
  bf->black();
  bf->effectFlipDirection();
  bf->effectExitStageLeft();
  h.stepFor(0.5);
  bf->hide();
  const double stopped = bf->x;
  EXPECT_LT(stopped, 50);
  EXPECT_GT(stopped, -bf->width);
  // 0.5 + 0.6 seconds is beyond the end of the one second slide, so an unchanged x shows that
  // hide() stopped the tween.
  h.stepFor(0.6);
  EXPECT_DOUBLE_EQ(bf->x, stopped);
  EXPECT_FALSE(bf->visible);

  bf->playFrame();
  EXPECT_DOUBLE_EQ(bf->x, 50);
  EXPECT_FALSE(bf->flipX);
  // The tint outlasts showing and hiding.
  EXPECT_EQ(bf->color.value & 0xFFFFFF, 0x000000u);
  bf->resetColor();
  EXPECT_EQ(bf->color.value & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PortraitTest, DurationsThatAreNotNumbersOrNegativeEndAtOnce) {
  // parseFloat gives NaN for "abc". NaN fails ordered comparisons, so a test such as seconds <= 0
  // would catch -2 but not this value.
  for (double seconds : {rt::parseFloat("abc"), -2.0}) {
    SCOPED_TRACE(seconds);
    auto bf = make(50, 126, "bf");
    bf->playFrame();
    bf->effectFadeOut(seconds);
    bf->effectToRight(seconds);
    h.step(2);
    EXPECT_DOUBLE_EQ(bf->alpha(), 0);
    EXPECT_DOUBLE_EQ(bf->x, 1280 - 50 - bf->width);
  }
}

TEST_F(PortraitTest, AMissingSheetGivesAnEmptyPortraitThatStillShowsAndMoves) {
  TempAssets empty({});
  auto gf = make(-20, 130, "gf");
  EXPECT_TRUE(h.hasTrace("portraits/gf.xml"));
  gf->playFrame(std::string("happy"));
  gf->effectToLeft();
  h.stepFor(1.01);
  // effectToLeft() ends at home, so x is back at -20 even though there was no frame to show.
  EXPECT_DOUBLE_EQ(gf->x, -20);
  EXPECT_TRUE(gf->visible);
}

}  // namespace
