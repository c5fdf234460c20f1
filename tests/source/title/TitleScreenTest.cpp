/*
 * Plays the title screen in the harness with simulated keys and time, and checks its music, its
 * exit to the main menu and what happens on each beat. The music and the song clock are global and
 * outlast a screen, so what an earlier screen left behind decides how the next one starts. Beats
 * are observed through the trace lines they write, which means that clearing the traces also sets
 * the beat count back to zero.
 */
#include "title/TitleScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Conductor.h"
#include "Paths.h"
#include "QuorvelMenu.h"
#include "config/ConfigMenu.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/MenuTest.h"
#include "transition/data/SodaOut.h"

namespace {

using title::TitleScreen;

class TitleScreenTest : public MenuTest {
 protected:
  int beats() const {
    return static_cast<int>(std::count_if(h.traces().begin(), h.traces().end(),
                                          [](const std::string& line) { return line.ends_with("titlebeat"); }));
  }
  // Looked up on every call because entering the screen may replace the music; there must be one,
  // as the pointer is dereferenced unchecked.
  static flx::Sound& music() { return *flx::G::sound().music; }
  double now() { return static_cast<double>(h.clock().nowMicros()) / 1e6; }
  // Advances by whole frames, so it stops at the given time or up to one frame after it.
  void stepUntil(double seconds) {
    while (now() < seconds) h.step();
  }
};

TEST_F(TitleScreenTest, StartsTheMenuMusicOnlyWhenNoneIsPlaying) {
  struct Case {
    const char* name;
    std::function<void()> before;
    double tempo;        // the song clock's tempo after entering
    bool restarted;      // the music starts from its beginning
  };
  const Case cases[] = {
      // First entry after launch: the clock keeps its tempo.
      {"no music yet", [] {}, 100, true},
      {"music stopped",
       [] {
         flx::G::sound().playMusic(Paths::music("popMenu"));
         flx::G::sound().music->stop();
       },
       109, true},
      // Back from the main menu: nothing restarts and the tempo stays.
      {"music playing",
       [this] {
         flx::G::sound().playMusic(Paths::music("popMenu"), 0.4);
         h.stepFor(1);
         // 150 is neither the 100 of a reset clock nor the 109 of a restart, so any change of
         // tempo on entering would show.
         Conductor::changeBPM(150);
       },
       150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Music and clock carry over from the case before, so both are put back before the case
    // prepares its own situation.
    flx::G::sound().music = nullptr;
    Conductor::reset();
    c.before();
    enter(std::make_shared<TitleScreen>());
    ASSERT_TRUE(flx::G::sound().music);
    EXPECT_TRUE(music().playing());
    EXPECT_TRUE(music().looped);
    EXPECT_DOUBLE_EQ(music().volume(), c.restarted ? 0.75 : 0.4);
    // Music that was left running has already played for a second, so 500 ms separates a restart
    // from a continuation.
    EXPECT_EQ(music().time() < 500, c.restarted);
    EXPECT_EQ(Conductor::bpm, c.tempo);
    EXPECT_TRUE(config::ConfigMenu::startSong);
  }
}

TEST_F(TitleScreenTest, ConfirmsOnceThenLeavesForTheMainMenuAfterTwoSecondsAndTheOutTransition) {
  useDefaultTransitions();
  auto screen = enter(std::make_shared<TitleScreen>());
  // Sounds that are already running, the menu music among them, are counted first so that only the
  // two added by confirming are measured.
  const int quiet = playingSounds();

  // ENTER is both ACCEPT and PAUSE; holding it and pressing ESCAPE (PAUSE)
  // or SPACE (ACCEPT) confirms nothing more.
  h.pressFlxKey(flx::Key::ENTER);
  h.step();
  const double confirmedAt = now();
  EXPECT_TRUE(screen->transitioning);
  EXPECT_EQ(screen->titleText->animation.name(), "press");
  EXPECT_EQ(playingSounds(), quiet + 2);
  tap(flx::Key::ESCAPE);
  tap(flx::Key::SPACE);
  h.releaseFlxKey(flx::Key::ENTER);
  EXPECT_EQ(playingSounds(), quiet + 2);

  // F still toggles full screen while the screen is leaving.
  const bool fullscreen = flx::G::fullscreen();
  tap(flx::Key::F);
  EXPECT_NE(flx::G::fullscreen(), fullscreen);

  // The out transition starts 2 s after the confirmation and lasts 0.6 s, so the screen is still
  // current at 2.59 s and replaced by 2.62 s.
  stepUntil(confirmedAt + 2.01);
  bool outTransition = false;
  screen->forEach([&](const auto& member) { outTransition |= dynamic_cast<transition::data::SodaOut*>(member.get()) != nullptr; });
  EXPECT_TRUE(outTransition);
  stepUntil(confirmedAt + 2.59);
  EXPECT_EQ(flx::G::state(), screen);
  stepUntil(confirmedAt + 2.62);
  EXPECT_TRUE(std::dynamic_pointer_cast<QuorvelMenu>(flx::G::state()));
}

TEST_F(TitleScreenTest, TheDancerSwapsHalvesAndTheLogoBumpsOnEveryBeat) {
  auto screen = enter(std::make_shared<TitleScreen>());
  EXPECT_EQ(screen->gfDance->animation.name(), "danceLeft");
  const char* expected[] = {"danceRight", "danceLeft", "danceRight"};
  for (int beat = 1; beat <= 3; ++beat) {
    // The limit of 1000 frames ends the wait should the beats stop coming; the assertion below
    // then reports the missing one.
    for (int frame = 0; frame < 1000 && beats() < beat; ++frame) h.step();
    SCOPED_TRACE(beat);
    ASSERT_EQ(beats(), beat);
    EXPECT_EQ(screen->gfDance->animation.name(), expected[beat - 1]);
    // The loop stops in the very step of the beat, so frame 0 means that the animation was started
    // afresh by it.
    EXPECT_EQ(screen->gfDance->animation.curAnim()->curFrame(), 0);
    EXPECT_EQ(screen->logoBl->animation.curAnim()->curFrame(), 0);
  }
  // At the clock's 100 beats per minute, the third beat comes at 1.8 s.
  EXPECT_NEAR(Conductor::songPosition, 1800, 30);
}

TEST_F(TitleScreenTest, ThePotionsAreSmoothedAsTheyAreMagnified) {
  auto screen = enter(std::make_shared<TitleScreen>());
  // Asserted first, because the loop over an empty emitter would check nothing and still pass.
  ASSERT_EQ(screen->_emitter->length(), 500);
  screen->_emitter->forEach([](const std::shared_ptr<flx::Particle>& potion) { EXPECT_TRUE(potion->antialiasing); });
}

TEST_F(TitleScreenTest, BeatsGoOnWhenTheMusicJumpsBack) {
  enter(std::make_shared<TitleScreen>());
  h.stepFor(3);
  // At 100 beats per minute a beat lasts 0.6 s: those at 0.6, 1.2, 1.8 and 2.4 s have come, and
  // the fifth is due only at 3.0 s.
  EXPECT_EQ(beats(), 4);
  // The music loops (or restarts): its time goes back to the start.
  music().setTime(0);
  h.clearTraces();
  h.stepFor(1.3);
  // Counted from the jump, beats fall at 0.6 and 1.2 s. A screen that waited for the clock to pass
  // its old position of about 3 s would give none.
  EXPECT_EQ(beats(), 2);
}

}  // namespace
