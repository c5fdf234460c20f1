/*
 * Checks how the player's figure differs from an opponent's: it leaves a sing or miss pose alone
 * on a beat, returns to rest after a finished miss, and passes from its first death into the death
 * loop. The follow-up to a finished animation comes in the update after the one that ends it, so
 * tests advance the figure once to the end and once more to see the change. Many of the times are
 * written in frame times of 1/24 s, some with half a frame added to stay clear of a frame
 * boundary.
 */
#include "Boyfriend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameTest.h"
#include "flx/display/Animation.h"
#include "rt/Str.h"

namespace {

class BoyfriendTest : public GameTest {
 protected:
  static int curFrame(const Character& figure) {
    const flx::Animation* shown = figure.animation.curAnim();
    return shown ? shown->curFrame() : -1;
  }
  static int lastIdleFrame(const Character& figure) {
    return figure.animation.getByName("idle")->numFrames() - 1;
  }
};

TEST_F(BoyfriendTest, IsAlwaysThePlayerAndKeepsItsOwnFramesForBfKeys) {
  struct Case {
    const char* key;
    bool flipX;
    const char* singLeftPrefix;
  };
  // Mirroring swaps left and right, so emmi as the player shows its right-hand drawings for
  // singLEFT; the bf keys are not mirrored here and keep their own.
  for (const Case& c : {Case{"bf", false, "BF NOTE LEFT0"}, Case{"bf-evil", false, "BF NOTE LEFT0"},
                        Case{"emmi", true, "Sing Right"}}) {
    SCOPED_TRACE(c.key);
    auto bf = Boyfriend::create(0, 0, c.key);
    EXPECT_TRUE(bf->isPlayer);
    EXPECT_EQ(bf->flipX, c.flipX);
    bf->playAnim("singLEFT");
    EXPECT_TRUE(rt::startsWith(bf->animation.frameName(), c.singLeftPrefix)) << bf->animation.frameName();
  }
  EXPECT_EQ(Boyfriend::create(0, 0)->curCharacter, "bf");
}

// Construction's dance is the player's own: the beat-holding rules of an
// opponent are not consulted.
TEST_F(BoyfriendTest, ConstructionDancesWithThePlayersRules) {
  // The flag is shared by all figures and holds an opponent's dance; that bf still starts at idle
  // frame 0 shows the player ignores it.
  Character::overrideAnim = true;
  auto bf = Boyfriend::create(0, 0, "bf");
  EXPECT_EQ(bf->animation.name(), "idle");
  EXPECT_EQ(curFrame(*bf), 0);
  // A girlfriend key as the player has no idle: its start animation stays
  // and it does not alternate.
  auto gf = Boyfriend::create(0, 0, "gf");
  EXPECT_EQ(gf->animation.name(), "danceRight");
  EXPECT_FALSE(gf->danced);
  gf->dance();
  EXPECT_EQ(gf->animation.name(), "danceRight");
}

TEST_F(BoyfriendTest, ABeatNeverCutsANoteShort) {
  auto bf = Boyfriend::create(0, 0, "bf");
  bf->playAnim("singUP");
  // With no sing time left to hold it, the pose's name alone keeps the beat from cutting in.
  bf->holdTimer = 0;
  bf->dance();
  EXPECT_EQ(bf->animation.name(), "singUP");
  bf->playAnim("singDOWNmiss");
  bf->dance();
  EXPECT_EQ(bf->animation.name(), "singDOWNmiss");
  bf->playAnim("hey");
  bf->update(2.5 / 24);
  Character::overrideAnim = true;
  bf->holdTimer = 1;
  bf->dance();
  EXPECT_EQ(bf->animation.name(), "idle") << "neither holdTimer nor overrideAnim holds the player";
  EXPECT_EQ(curFrame(*bf), 0);
}

TEST_F(BoyfriendTest, AFinishedMissReturnsToRestAndSingTimeCountsOnlyTheRun) {
  auto bf = Boyfriend::create(0, 0, "bf");
  bf->playAnim("singLEFTmiss");  // 4 frames at 24 fps
  // The tiny surplus makes sure rounding cannot leave the last of the four frames a hair short of
  // its end.
  for (int i = 0; i < 4; ++i) bf->update(1.0 / 24 + 1e-9);
  EXPECT_EQ(bf->animation.name(), "singLEFTmiss");
  EXPECT_TRUE(bf->animation.finished());
  EXPECT_NEAR(bf->holdTimer, 4.0 / 24, 1e-6);
  bf->update(1.0 / 144);
  EXPECT_EQ(bf->animation.name(), "idle");
  EXPECT_EQ(curFrame(*bf), lastIdleFrame(*bf));
  EXPECT_EQ(bf->offset, flx::Point(-5, 10));
  EXPECT_GT(bf->holdTimer, 4.0 / 24) << "it grew in the frame the miss ended";
  bf->update(1.0 / 144);
  EXPECT_EQ(bf->holdTimer, 0) << "and drops once idle is current";

  // Sing time survives into the next sing pose but not past a non-sing one.
  bf->playAnim("singUP");
  bf->update(0.1);
  bf->playAnim("singDOWN");
  bf->update(0.1);
  EXPECT_NEAR(bf->holdTimer, 0.2, 1e-9);
  for (int i = 0; i < 100; ++i) bf->update(0.1);
  EXPECT_EQ(bf->animation.name(), "singDOWN") << "the opponent's rest rule does not apply";
}

TEST_F(BoyfriendTest, AFinishedFirstDeathGoesOnIntoTheLoop) {
  auto bf = Boyfriend::create(0, 0, "bf");
  bf->playAnim("firstDeath");
  // The 23.5 and 1 frame times add up to 24.5, enough to finish the animation; the loop starts
  // only in the update after that.
  bf->update(23.5 / 24);
  EXPECT_EQ(bf->animation.name(), "firstDeath");
  bf->update(1.0 / 24);
  EXPECT_TRUE(bf->animation.finished());
  bf->update(1.0 / 144);
  EXPECT_EQ(bf->animation.name(), "deathLoop");
  EXPECT_EQ(bf->offset, flx::Point(37, 5));
  bf->update(100.0 / 24);
  EXPECT_EQ(bf->animation.name(), "deathLoop");
  EXPECT_FALSE(bf->animation.finished()) << "it loops";

  bf->playAnim("deathConfirm");
  bf->update(30.0 / 24);
  bf->update(1.0 / 144);
  EXPECT_EQ(bf->animation.name(), "deathConfirm") << "a finished confirm changes nothing";
}

TEST_F(BoyfriendTest, DebugModeStopsTheFrameRulesAndTheDefaultDanceAndRest) {
  auto bf = Boyfriend::create(0, 0, "bf");
  bf->debugMode = true;
  bf->playAnim("singRIGHTmiss");
  bf->update(1);
  // A finished miss would turn to idle in this second update; debugMode keeps it, and holdTimer
  // stays 0 although the pose is a sing one.
  bf->update(1);
  EXPECT_EQ(bf->holdTimer, 0);
  EXPECT_EQ(bf->animation.name(), "singRIGHTmiss");
  bf->playAnim("firstDeath");
  bf->update(2);
  bf->update(0.1);
  EXPECT_EQ(bf->animation.name(), "firstDeath");
  bf->playAnim("hey");
  bf->dance();
  bf->idleEnd();
  EXPECT_EQ(bf->animation.name(), "hey");
  // The argument true overrides debugMode: idleEnd then lands on idle's last frame and dance on
  // its first.
  bf->idleEnd(true);
  EXPECT_EQ(bf->animation.name(), "idle");
  EXPECT_EQ(curFrame(*bf), lastIdleFrame(*bf));
  bf->playAnim("hey");
  bf->dance(true);
  EXPECT_EQ(bf->animation.name(), "idle");
  EXPECT_EQ(curFrame(*bf), 0);
}

TEST_F(BoyfriendTest, AKeyOutsideTheTableAndADestroyedFigureAreSafe) {
  auto nobody = Boyfriend::create(0, 0, "creepy");
  EXPECT_TRUE(nobody->flipX);
  auto destroyed = Boyfriend::create(0, 0, "bf");
  destroyed->playAnim("singLEFTmiss");
  destroyed->destroy();
  // Both figures have no current animation, one from the start and one through destroy, so each
  // call has to do without it.
  for (const auto& figure : {nobody, destroyed}) {
    SCOPED_TRACE(figure->curCharacter);
    figure->playAnim("singLEFTmiss");
    figure->dance();
    figure->idleEnd();
    figure->update(1);
    figure->draw();
    EXPECT_EQ(figure->animation.curAnim(), nullptr);
    EXPECT_EQ(figure->holdTimer, 0);
  }
}

}  // namespace
