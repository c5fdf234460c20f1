/*
 * Checks the figure shared by opponents, players and girlfriends: which sheet frames and offsets
 * an animation name leads to, and which calls may replace the one that is showing. playAnim sets
 * both the animation and its offset, dance picks the idle or the next half of a dance on a beat,
 * idleEnd jumps to the rest pose, and update counts sing time and sends an opponent back to rest.
 * Conductor's tempo and overrideAnim are static, so a test that sets them affects the figures it
 * uses after that.
 */
#include "Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Conductor.h"
#include "GameTest.h"
#include "TempAssets.h"
#include "characters/CharacterTable.h"
#include "flx/display/Animation.h"
#include "rt/Str.h"

namespace {

class CharacterTest : public GameTest {
 protected:
  static std::string shownFrame(const Character& figure) { return figure.animation.frameName(); }
  static int curFrame(const Character& figure) {
    const flx::Animation* shown = figure.animation.curAnim();
    return shown ? shown->curFrame() : -1;
  }
  static int framesOf(const Character& figure, const std::string& name) {
    const flx::Animation* found = figure.animation.getByName(name);
    return found ? found->numFrames() : 0;
  }
};

// The generated sheets hold every animation of the table: each plays, shows
// a frame of its own prefix and draws at its own offset.
TEST_F(CharacterTest, EveryAnimationOfTheTablePlaysFromItsSheetAtItsOffset) {
  // The loop reads the table itself, so a new row is covered without a change here; its sheet must
  // then hold frames with the row's prefix.
  for (const CharacterEntry& entry : characterTable()) {
    SCOPED_TRACE(entry.key);
    auto figure = Character::create(0, 0, entry.key);
    EXPECT_TRUE(figure->antialiasing);
    for (const CharacterAnimation& row : entry.animations) {
      SCOPED_TRACE(row.name);
      ASSERT_TRUE(figure->animation.exists(row.name));
      const flx::Animation& added = *figure->animation.getByName(row.name);
      EXPECT_EQ(added.frameRate(), 24);
      EXPECT_EQ(added.looped, row.looped);
      EXPECT_FALSE(added.flipX);
      // A row with indices takes exactly those frames, one per entry; without them the count
      // depends on the sheet and is not checked.
      if (!row.indices.empty()) {
        EXPECT_EQ(added.numFrames(), static_cast<int>(row.indices.size()));
      }
      figure->playAnim(row.name, true);
      EXPECT_EQ(figure->animation.name(), row.name);
      EXPECT_TRUE(rt::startsWith(shownFrame(*figure), row.prefix)) << shownFrame(*figure);
      const CharacterOffset expected = row.offset.value_or(CharacterOffset{});
      EXPECT_EQ(figure->offset, flx::Point(expected.x, expected.y));
    }
  }
}

// The bf keys are mirrored as opponents and plain as players, the other keys the other way round.
// A mirrored emmi, emmimdm, vub or basti shows its right-hand frames for singLEFT, since mirroring
// turns them to the left, while bf keeps its left-hand frames on both sides.
TEST_F(CharacterTest, TheSideDecidesTheMirrorAndWhichFramesSingLeftShows) {
  struct Case {
    const char* key;
    bool isPlayer;
    bool flipX;
    const char* singLeftPrefix;
  };
  const Case cases[] = {
      {"bf", false, true, "BF NOTE LEFT0"},         {"bf", true, false, "BF NOTE LEFT0"},
      {"bf-evil", true, false, "BF NOTE LEFT0"},    {"bf-flamebrain", false, true, "BF NOTE LEFT0"},
      {"emmi", false, false, "Sing Left"},          {"emmi", true, true, "Sing Right"},
      {"emmimdm", true, true, "RIGHT"},             {"vub", true, true, "vub note RIGHT"},
      {"basti", false, false, "Left fire"},         {"basti", true, true, "Right fire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.isPlayer ? " as player" : " as opponent"));
    auto figure = Character::create(0, 0, c.key, c.isPlayer);
    EXPECT_EQ(figure->flipX, c.flipX);
    figure->playAnim("singLEFT");
    EXPECT_EQ(figure->animation.name(), "singLEFT");
    EXPECT_TRUE(rt::startsWith(shownFrame(*figure), c.singLeftPrefix)) << shownFrame(*figure);
    // Only the frames change places: the offset stays with the name.
    EXPECT_EQ(figure->offset.x, figure->animOffsets.at("singLEFT")[0]);
  }
  auto emmi = Character::create(0, 0, "emmi", true);
  emmi->playAnim("singLEFT");
  EXPECT_EQ(emmi->offset, flx::Point(93, -29));

  // Girlfriend-type keys have no sing frames to exchange.
  auto dancer = Character::create(0, 0, "gf-crate", true);
  EXPECT_TRUE(dancer->flipX);
  EXPECT_EQ(dancer->animation.name(), "danceRight");
}

TEST_F(CharacterTest, ASizeFactorScalesFromTheFirstFrameAndPlayAnimThenSetsTheTableOffset) {
  struct Case {
    const char* key;
    double scale;
    double width;
    double height;
    const char* played;
    flx::Point offset;
  };
  // The sizes are the first frame's times the factor: 720 by 880 at 0.8 gives 576 by 704, and 820
  // by 1080 at 0.7 gives 574 by 756.
  const Case cases[] = {
      {"emmi-big", 0.8, 576, 704, "singRIGHT", {-86, -1}},
      {"emmimdm", 0.7, 574, 756, "singLEFT", {71, -15}},
      {"emmi", 1, 600, 740, "singDOWN", {-44, -39}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto figure = Character::create(0, 0, c.key);
    EXPECT_NEAR(figure->scale.x, c.scale, 1e-3);
    EXPECT_DOUBLE_EQ(figure->scale.x, figure->scale.y);
    EXPECT_NEAR(figure->width, c.width, 1);
    EXPECT_NEAR(figure->height, c.height, 1);
    // The hitbox's centring offset is replaced by the idle's.
    EXPECT_EQ(figure->offset, flx::Point(0, 0));
    figure->playAnim(c.played);
    EXPECT_EQ(figure->offset, c.offset);
    figure->idleEnd();
    EXPECT_EQ(figure->offset, flx::Point(0, 0));
  }
}

TEST_F(CharacterTest, AGirlfriendAlternatesItsHalvesAndTheSuffixFallsBack) {
  auto gf = Character::create(0, 0, "gf");
  EXPECT_EQ(gf->animation.name(), "danceRight");
  EXPECT_TRUE(gf->danced);
  // dance flips danced and picks the half from it: true shows danceRight, false danceLeft.
  // Starting at true, three calls give left, right, left and end at false.
  for (const char* expected : {"danceLeft", "danceRight", "danceLeft"}) {
    gf->dance();
    EXPECT_EQ(gf->animation.name(), expected);
    EXPECT_EQ(curFrame(*gf), 0) << "forced from the start";
  }
  // With canAutoAnim off the call does not flip danced, otherwise danceRight would follow.
  gf->canAutoAnim = false;
  gf->dance();
  EXPECT_EQ(gf->animation.name(), "danceLeft");
  EXPECT_FALSE(gf->danced);

  struct Case {
    const char* key;
    const char* played;
  };
  // The suffix is tried first: gf-mdm has danceLeft-soda, gf-cola lacks it and falls back to the
  // plain name, whose frames are soda ones anyway.
  for (const Case& c : {Case{"gf-mdm", "danceLeft-soda"}, Case{"gf-cola", "danceLeft"}}) {
    SCOPED_TRACE(c.key);
    auto figure = Character::create(0, 0, c.key);
    figure->animMod = "-soda";
    figure->playAnim("danceLeft");
    EXPECT_EQ(figure->animation.name(), c.played);
    EXPECT_EQ(figure->offset, flx::Point(0, -9));
    EXPECT_TRUE(rt::startsWith(shownFrame(*figure), "GF Dancing Beat SODA"));
    // playAnim left danced at the true from construction, so this dance flips it to false and asks
    // for the left half again.
    figure->dance();
    EXPECT_EQ(figure->animation.name(), c.played) << "the dance takes the suffix too";
  }
}

TEST_F(CharacterTest, AGfAskedToSingChangesOnlyWhichHalfComesNext) {
  auto gf = Character::create(0, 0, "gf");
  gf->dance();  // danceLeft, danced false
  // On the key gf this name sets danced to true, so the next dance flips it to false and repeats
  // danceLeft where danceRight was due.
  gf->playAnim("singLEFT");
  EXPECT_EQ(gf->animation.name(), "danceLeft") << "it has no such animation";
  EXPECT_EQ(gf->offset, flx::Point(0, -9)) << "the current animation's offset again";
  EXPECT_TRUE(gf->danced);
  gf->dance();
  EXPECT_EQ(gf->animation.name(), "danceLeft");
  // From false, singUP takes danced to true; singRIGHT then sets it to false.
  gf->playAnim("singUP");
  EXPECT_TRUE(gf->danced);
  gf->playAnim("singRIGHT");
  EXPECT_FALSE(gf->danced);

  // The rule belongs to the key "gf" alone.
  auto crate = Character::create(0, 0, "gf-crate");
  crate->playAnim("singLEFT");
  EXPECT_TRUE(crate->danced);
  // On gf this name changed danced, so true remaining here is what shows that this key skips the
  // rule; singLEFT would have left it true either way.
  crate->playAnim("singUP");
  EXPECT_TRUE(crate->danced);
}

TEST_F(CharacterTest, ASingingOpponentRestsAfterFourStepsOfSingTime) {
  struct Case {
    double bpm;
    double restAfter;  // seconds: four steps
  };
  // A step is a quarter of a beat: at 100 BPM 60 / 100 / 4 = 0.15 s, four of them 0.6 s; at 150
  // BPM 0.1 s and 0.4 s.
  for (const Case& c : {Case{100, 0.6}, Case{150, 0.4}}) {
    SCOPED_TRACE(c.bpm);
    Conductor::changeBPM(c.bpm);
    auto basti = Character::create(0, 0, "basti");
    basti->playAnim("singUP");
    const double tick = 0.025;
    double sung = 0;
    // The loop stops one tick before the limit, at 0.575 s of 0.6, and the 0.01 margin keeps
    // rounding from letting in one tick more. The two updates after it reach 0.625 s and so cross
    // the limit with certainty.
    while (sung + tick < c.restAfter - 0.01) {
      basti->update(tick);
      sung += tick;
      ASSERT_EQ(basti->animation.name(), "singUP") << "after " << sung << " s";
    }
    EXPECT_GT(basti->holdTimer, 0);
    basti->dance();
    EXPECT_EQ(basti->animation.name(), "singUP") << "a beat does not cut a sung phrase";
    basti->update(tick);
    basti->update(tick);
    EXPECT_EQ(basti->animation.name(), "idle");
    EXPECT_EQ(curFrame(*basti), framesOf(*basti, "idle") - 1) << "the rest pose is idle's last frame";
    EXPECT_EQ(basti->holdTimer, 0);
  }

  // A player's figure is never sent back by sing time.
  auto player = Character::create(0, 0, "basti", true);
  player->playAnim("singUP");
  // 40 ticks are one second, well past the 0.4 s at which an opponent would rest at the current
  // 150 BPM.
  for (int i = 0; i < 40; ++i) player->update(0.025);
  EXPECT_EQ(player->animation.name(), "singUP");
}

TEST_F(CharacterTest, OverrideAnimAndDebugModeHoldTheDance) {
  Character::overrideAnim = true;
  auto vub = Character::create(0, 0, "vub");
  vub->playAnim("singDOWN");
  vub->dance();
  EXPECT_EQ(vub->animation.name(), "singDOWN") << "with holdTimer 0, overrideAnim alone holds it";
  auto gf = Character::create(0, 0, "gf-evilpop");
  gf->dance();
  EXPECT_EQ(gf->animation.name(), "danceLeft") << "a girlfriend still dances";
  // Cleared so that debugMode alone is what holds the figures below.
  Character::overrideAnim = false;

  for (const char* key : {"basti", "gf-crate"}) {
    SCOPED_TRACE(key);
    auto figure = Character::create(0, 0, key);
    figure->debugMode = true;
    figure->playAnim(isGirlfriendKey(key) ? "cheer" : "singUP");
    const std::string before = figure->animation.name();
    figure->dance();
    figure->idleEnd();
    EXPECT_EQ(figure->animation.name(), before);
    figure->idleEnd(true);
    EXPECT_EQ(figure->animation.name(), isGirlfriendKey(key) ? "danceRight" : "idle");
    // idleEnd(true) has just replaced the pose, so it is put back before the forced dance is tried
    // on it.
    figure->playAnim(before, true);
    figure->dance(true);
    EXPECT_NE(figure->animation.name(), before);
  }
}

TEST_F(CharacterTest, AnimationsFinishOneFrameAfterTheirLastAndReplayOnlyWhenForcedOrFinished) {
  auto basti = Character::create(0, 0, "basti");
  basti->playAnim("singUP");  // 4 frames at 24 fps
  // Half frames keep the times away from frame boundaries: 2.5 frame times show frame 2, and 3.5
  // after the restart show frame 3. One more makes 4.5, past the fourth frame's end.
  basti->update(2.5 / 24);
  EXPECT_EQ(curFrame(*basti), 2);
  basti->playAnim("singUP");
  EXPECT_EQ(curFrame(*basti), 2) << "an unforced request lets a running animation go on";
  basti->playAnim("singUP", true);
  EXPECT_EQ(curFrame(*basti), 0);
  basti->update(3.5 / 24);
  EXPECT_EQ(curFrame(*basti), 3);
  EXPECT_FALSE(basti->animation.finished()) << "the last frame shows for one frame time";
  basti->update(1.0 / 24);
  EXPECT_TRUE(basti->animation.finished());
  basti->playAnim("singUP");
  EXPECT_EQ(curFrame(*basti), 0) << "a finished animation restarts unforced";
  EXPECT_FALSE(basti->animation.finished());
}

TEST_F(CharacterTest, TheEmmiIdlesRunOnFromTheirNinthFrame) {
  for (const char* key : {"emmi", "emmimdm"}) {
    SCOPED_TRACE(key);
    auto figure = Character::create(0, 0, key);
    figure->idleEnd();
    const int last = framesOf(*figure, "idle") - 1;
    ASSERT_GE(last, 8);
    EXPECT_EQ(curFrame(*figure), last);
    // 1.5 frame times carry the figure past the rest pose by one frame, so it shows the loop's
    // first frame, index 8, and not its second.
    figure->update(1.5 / 24);
    EXPECT_EQ(figure->animation.name(), "idle");
    EXPECT_EQ(curFrame(*figure), 8);
    EXPECT_FALSE(figure->animation.finished());
  }
  auto vub = Character::create(0, 0, "vub");
  vub->idleEnd();
  vub->update(1.5 / 24);
  EXPECT_EQ(curFrame(*vub), framesOf(*vub, "idle") - 1) << "other keys stay on the rest pose";
  EXPECT_TRUE(vub->animation.finished());
}

TEST_F(CharacterTest, FloatingRisesAndFallsUntilStoppedAfterAFall) {
  auto emmi = Character::create(0, 100, "emmi");
  emmi->floatStart(50, 1);
  EXPECT_TRUE(emmi->floating);
  h.stepFor(0.5);
  EXPECT_NEAR(emmi->y, 75, 1.5) << "sine ease: half way at half time";
  h.stepFor(0.5);
  EXPECT_NEAR(emmi->y, 50, 0.5);
  h.stepFor(1);
  EXPECT_NEAR(emmi->y, 100, 0.5);
  h.stepFor(0.5);
  EXPECT_LT(emmi->y, 90) << "rising again";
  // Stopped 2.5 s in, in the middle of a rise: the running cycle is completed, up to 50 and back
  // to 100.
  emmi->floatStop();
  h.stepFor(0.5);
  EXPECT_NEAR(emmi->y, 50, 0.5) << "the rise finishes";
  h.stepFor(1);
  EXPECT_NEAR(emmi->y, 100, 0.5) << "and comes down once";
  // A float still running would be half way down, near 75, after this time, so 100 means it has
  // ended.
  h.stepFor(1.5);
  EXPECT_NEAR(emmi->y, 100, 0.5) << "then stays";
  EXPECT_EQ(emmi->alpha(), 1);
}

TEST_F(CharacterTest, AddOffsetStoresAndReplaces) {
  auto figure = Character::create(0, 0, "vub");
  figure->addOffset("idle");
  EXPECT_EQ(figure->animOffsets.at("idle"), (std::array<double, 2>{0, 0}));
  figure->addOffset("idle", 3, -4);
  EXPECT_EQ(figure->animOffsets.at("idle"), (std::array<double, 2>{3, -4}));
  figure->playAnim("idle", true);
  EXPECT_EQ(figure->offset, flx::Point(3, -4));
  figure->playAnim("hey");
  EXPECT_EQ(figure->offset, flx::Point(3, -4)) << "a missing animation keeps the current one and its offset";
}

// A key the table lacks, spelled in another case or unknown, builds a
// figure with nothing to show; nothing that reads its animation fails.
TEST_F(CharacterTest, AKeyOutsideTheTableHasNoSheetAndEveryOperationIsSafe) {
  for (const char* key : {"BF", "Gf", "dad", ""}) {
    for (const bool isPlayer : {false, true}) {
      SCOPED_TRACE(std::string(key) + (isPlayer ? " player" : " opponent"));
      // Cleared for each figure, so the message found below is this one's and not left over from
      // the one before.
      h.clearTraces();
      auto figure = Character::create(10, 20, key, isPlayer);
      EXPECT_TRUE(h.hasTrace("is not in the character table"));
      EXPECT_EQ(figure->frames(), nullptr);
      EXPECT_EQ(figure->animation.curAnim(), nullptr);
      EXPECT_EQ(figure->curCharacter, key);
      EXPECT_EQ(figure->flipX, isPlayer);
      figure->playAnim("singLEFT", true);
      figure->dance();
      figure->idleEnd();
      figure->update(1);
      figure->draw();
      EXPECT_EQ(figure->offset, flx::Point(0, 0));
      EXPECT_EQ(figure->animation.name(), "");
    }
  }
}

TEST_F(CharacterTest, AMissingSheetImageIsTracedAndLeavesAFigureWithoutAnimations) {
  // The atlas text is supplied without its image, so loading fails half way; the figure must then
  // go without both and not keep animations that have no picture.
  TempAssets assets({{"assets/images/flamegirl.xml", "TEXT",
                      R"(<TextureAtlas imagePath="flamegirl.png"><SubTexture name="idle fire0000" x="0" y="0" )"
                      R"(width="4" height="2"/></TextureAtlas>)"}});
  h.clearTraces();
  auto basti = Character::create(0, 0, "basti");
  EXPECT_TRUE(h.hasTrace("flamegirl.png"));
  EXPECT_EQ(basti->animation.curAnim(), nullptr);
  basti->playAnim("singUP");
  basti->dance();
  basti->update(1);
  basti->draw();
  EXPECT_EQ(basti->animation.name(), "");
}

}  // namespace
