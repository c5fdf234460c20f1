/*
 * Runs a play state's health out and checks the screen that opens over it: its figure, sounds and
 * camera, and the ways back to the song or a menu. The fixture's die() keeps the opened screen in
 * a shared member that stepToTune() and the test bodies then read, so the screen must have been
 * opened first. Time is moved by stepping the harness, so a delay is checked by stepping to just
 * before it and then past it.
 */
#include "GameOverSubstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Conductor.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Str.h"
#include "source/OverPlayStateTest.h"

namespace {

using flx::Key;

class GameOverSubstateTest : public OverPlayStateTest {
 protected:
  /// A play state whose health has run out.
  std::shared_ptr<GameOverSubstate> die() {
    startPlay();
    play->health = 0;
    h.step();
    screen = openScreen<GameOverSubstate>();
    EXPECT_TRUE(screen);
    return screen;
  }
  /// Steps until the death animation has given way to the loop.
  void stepToTune() {
    // At most 1440 steps are taken, so an animation that never ends fails the assertion below
    // rather than hanging the test.
    for (int i = 0; i < 144 * 10 && screen->bf->animation.name() == "firstDeath"; ++i) h.step();
    // A fatal assertion returns from this helper only; the calling test carries on after it.
    ASSERT_EQ(screen->bf->animation.name(), "deathLoop");
  }
  static std::shared_ptr<flx::Sound> music() { return flx::G::sound().music; }

  // Set by die(), or by hand in the test that needs positions from before the death.
  std::shared_ptr<GameOverSubstate> screen;
};

TEST_F(GameOverSubstateTest, TheEvilMansionHasItsOwnFigureLossSoundTuneAndRetrySound) {
  struct Case {
    const char* stage;
    const char* suffix;
    const char* character;
  };
  const Case cases[] = {{"mansionevil", "-evil", "bf-evil"}, {"mansion", "", "bf"}, {"", "", "bf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Set before die() starts the play, because the screen's suffix follows from it: "mansionevil"
    // gives "-evil", while "mansion" and an empty stage give none.
    PlayState::curStage = c.stage;
    die();
    // The one suffix picks all three assets: for "-evil" they are xkq_loss_sfx-evil, gameOver-evil
    // and gameOverEnd-evil.
    const std::string suffix = c.suffix;
    EXPECT_EQ(screen->stageSuffix, suffix);
    EXPECT_EQ(screen->bf->curCharacter, c.character);
    EXPECT_EQ(screen->bf->animation.name(), "firstDeath");
    EXPECT_EQ(playingCount(Paths::sound("xkq_loss_sfx" + suffix)), 1);
    EXPECT_DOUBLE_EQ(Conductor::bpm, 100);

    stepToTune();
    ASSERT_TRUE(music());
    EXPECT_TRUE(isAsset(music()->source(), Paths::music("gameOver" + suffix))) << music()->source();
    EXPECT_TRUE(music()->playing());
    EXPECT_TRUE(music()->looped);
    // The screen's beat follows the tune.
    h.step();
    EXPECT_DOUBLE_EQ(Conductor::songPosition, music()->time());

    press(Key::SPACE);
    EXPECT_EQ(screen->bf->animation.name(), "deathConfirm");
    EXPECT_FALSE(music()->playing());
    EXPECT_EQ(playingCount(Paths::music("gameOverEnd" + suffix)), 1);
  }
}

TEST_F(GameOverSubstateTest, OnGlamourOneOfTwentyOneVoiceLinesStartsWithTheTune) {
  for (const char* song : {"Glamour", "Popped"}) {
    SCOPED_TRACE(song);
    const std::string name = rt::toLowerCase(song);
    PlayState::SONG = Song::loadFromJson(name, name);
    die();
    stepToTune();
    int lines = 0;
    // Each playing source is compared with each numbered line, so one line gives 1 whichever was
    // picked, and two at once would show as 2.
    for (const std::string& source : playingSources()) {
      for (int n = 1; n <= GameOverSubstate::glamourDeathLines; ++n) {
        if (isAsset(source, Paths::sound("death/emmi" + std::to_string(n)))) ++lines;
      }
    }
    EXPECT_EQ(lines, std::string(song) == "Glamour" ? 1 : 0);
  }
}

TEST_F(GameOverSubstateTest, TheFigureDiesWhereThePlayersStoodAndTheCameraDriftsOntoItFromHalfASecondToThreeAndAHalf) {
  startPlay();
  h.stepFor(0.5);
  // Both points are taken while the play still runs: the figure must appear at the first, and the
  // camera target must start from the second.
  const flx::Point stood = play->boyfriend->getScreenPosition();
  const flx::Point target = play->camFollow->getScreenPosition();
  play->health = 0;
  h.step();
  screen = openScreen<GameOverSubstate>();
  ASSERT_TRUE(screen);
  EXPECT_DOUBLE_EQ(screen->bf->x, stood.x);
  EXPECT_DOUBLE_EQ(screen->bf->y, stood.y);
  EXPECT_FALSE(play->persistentDraw);

  const auto camera = flx::G::camera();
  EXPECT_EQ(camera->target, screen->camFollow);
  const flx::Point midpoint = screen->bf->getGraphicMidpoint();
  // About 0.45 s after the death the target has not moved; at 0.65 s it has left its start, and at
  // 3.65 s it rests on the midpoint.
  h.stepFor(0.45);
  EXPECT_DOUBLE_EQ(screen->camFollow->x, target.x);
  EXPECT_DOUBLE_EQ(screen->camFollow->y, target.y);
  h.stepFor(0.2);
  EXPECT_NE(screen->camFollow->x, target.x);
  h.stepFor(3);
  EXPECT_DOUBLE_EQ(screen->camFollow->x, midpoint.x);
  EXPECT_DOUBLE_EQ(screen->camFollow->y, midpoint.y);
}

TEST_F(GameOverSubstateTest, OneConfirmEvenBeforeTheTuneFadesAfterAFewTenthsAndRetriesFromTheSongsStart) {
  PlayState::sectionStart = true;  // a chart test from a section
  die();
  EXPECT_FALSE(PlayState::sectionStart);
  press(Key::SPACE);  // during the death animation
  // The second press must change nothing, so the retry sound is counted once below.
  press(Key::SPACE);
  EXPECT_TRUE(screen->isEnding);
  EXPECT_EQ(playingCount(Paths::music("gameOverEnd")), 1);
  const auto camera = flx::G::camera();
  // Counted from the confirm, the fade is not yet running at 0.3 s but is at 0.45 s; the old play
  // state is still current at about 1.45 s and replaced at about 1.7 s.
  h.stepFor(0.3);
  EXPECT_FALSE(camera->fadeRunning());
  h.stepFor(0.15);
  EXPECT_TRUE(camera->fadeRunning());
  h.stepFor(1);
  // The retry replaced the death animation, so the tune never starts.
  EXPECT_EQ(screen->bf->animation.name(), "deathConfirm");
  EXPECT_TRUE(!music() || !music()->playing());
  EXPECT_EQ(flx::G::state(), play);
  h.stepFor(0.25);
  // The fixture still holds the old play state, so a different pointer with the same state name
  // means a new PlayState.
  EXPECT_NE(flx::G::state(), play);
  EXPECT_EQ(flx::G::state()->stateName(), "PlayState");
}

TEST_F(GameOverSubstateTest, BackLeavesForTheStoryMenuInAStoryWeekElseFreePlayAndWinsOverAPendingRetry) {
  for (bool story : {false, true}) {
    for (bool retryFirst : {false, true}) {
      SCOPED_TRACE(std::to_string(story) + " " + std::to_string(retryFirst));
      PlayState::isStoryMode = story;
      PlayState::returnLocation = "freeplay";  // not consulted
      die();
      stepToTune();
      if (retryFirst) press(Key::SPACE);
      press(Key::ESCAPE);
      // The tune has stopped (the story menu then starts the menu music).
      EXPECT_FALSE(music()->playing() && isAsset(music()->source(), Paths::music("gameOver")));
      const char* menu = story ? "QuorvelStoryMenu" : "FreeplayState";
      EXPECT_EQ(flx::G::state()->stateName(), menu);
      // Two seconds is longer than a retry takes to switch states, so one still pending would have
      // replaced the menu by now.
      h.stepFor(2);
      EXPECT_EQ(flx::G::state()->stateName(), menu);
    }
  }
}

}  // namespace
