/*
 * Plays the offset calibration on a clock that moves in whole 10 ms steps and checks what taps
 * turn into. A tap is measured against the nearest beat, the distances are averaged, and on
 * leaving the average replaces the saved offset. Some tests set the song position and call the tap
 * method directly; others press keys while the song plays, which also covers the window in which
 * taps count. A helper that plays to a position can only go forward, so positions within a test
 * have to rise.
 */
#include "config/AutoOffsetState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Conductor.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "flx/core/Random.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/TempAssets.h"
#include "source/config/OptionsTest.h"

namespace config {
namespace {

using flx::Key;

class AutoOffsetStateTest : public OptionsTest {
 protected:
  // Steps of 10 ms, so the song (and its clock) moves in whole 10 ms.
  AutoOffsetStateTest() { flx::G::setUpdateFramerate(100); }

  // By default the pixel variant is forbidden, which keeps a random choice out of the other tests.
  // The flag is set before the screen is constructed, since construction already makes the choice.
  std::shared_ptr<AutoOffsetState> open(int force = -1) {
    AutoOffsetState::forceEasterEgg = force;
    screen = enter(std::make_shared<AutoOffsetState>());
    return screen;
  }
  /// Steps until the song has reached `ms`.
  void playTo(double ms) {
    // The position has to be a multiple of 10 that still lies ahead; otherwise the exact
    // comparison below fails. The bound of 10000 steps equals 100 s of song.
    for (int i = 0; i < 10000 && Conductor::songPosition < ms; ++i) h.step();
    ASSERT_EQ(Conductor::songPosition, ms);
  }
  /// A key that reaches the screen at song position `ms`.
  void tapAt(double ms, int key = Key::SPACE) {
    // Stops one step early, because the key is seen in the next step, which is the one that brings
    // the song to `ms`.
    playTo(ms - 10);
    h.pressFlxKey(key);
    h.step();
    h.releaseFlxKey(key);
  }
  /// Runs until the screen has switched away.
  void finish() { ASSERT_TRUE(stepUntilLeft(screen, 6000)); }

  std::shared_ptr<AutoOffsetState> screen;
};

TEST_F(AutoOffsetStateTest, EachTapIsItsSignedDistanceToTheNearestBeat) {
  // Beats lie 600 ms apart. 4830 is 30 past 4800 and 5390 is 10 before 5400. The middle, 5100,
  // already counts to the next beat as -300, while 5099.9 is 299.9 past 4800 and is cut to 299.
  const std::pair<double, int> cases[] = {{4830, 30}, {5390, -10}, {5099.9, 299}, {5100, -300}, {6000, 0}};
  for (const auto& [position, distance] : cases) {
    SCOPED_TRACE(position);
    open();
    Conductor::songPosition = position;
    screen->hitBeat();
    EXPECT_EQ(screen->offsetTotal, distance);
    EXPECT_EQ(screen->previousText->text(), "PREVIOUS\n" + std::to_string(distance) + "ms\n");
  }
}

TEST_F(AutoOffsetStateTest, TheResultIsTheAverageTruncatedTowardZero) {
  // 10 + 11 - 30 = -9 over three taps gives -3. 15 / 2 gives 7 and -15 / 2 gives -7, where
  // rounding down would give -8.
  const std::pair<std::vector<int>, int> cases[] = {
      {{10, 11, -30}, -3}, {{10, 5}, 7}, {{-10, -5}, -7}, {{0}, 0}};
  for (const auto& [taps, result] : cases) {
    SCOPED_TRACE(::testing::PrintToString(taps));
    open();
    for (int a : taps) {
      // 6000 is exactly on a beat, so the tap's distance equals `a`.
      Conductor::songPosition = 6000 + a;
      screen->hitBeat();
    }
    EXPECT_EQ(screen->offsetCalc, result);
    EXPECT_EQ(screen->offsetText->text(), "OFFSET\n" + std::to_string(result) + "ms\n");
  }
}

TEST_F(AutoOffsetStateTest, TapsAgainstTheSongAreStoredAsTheOffsetAndNothingElseChanges) {
  struct Case {
    std::vector<double> taps;  // song positions
    int stored;
  };
  const Case cases[] = {
      {{4830, 5430, 6030, 6630, 7230, 7830, 8430, 9030}, 30},  // 30 ms late on every beat
      {{6010, 6620, 7150}, -6},  // 10, 20 and -50 ms: -20 / 3
      {{3000, 4490, 5410}, 10},  // before the window: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Values unlike the expected results: the flag has to survive, and 99 has to be replaced
    // rather than added to.
    data().set("downscroll", true);
    data().set("offset", 99.0);
    Config::reload();
    open();
    for (double at : c.taps) tapAt(at);
    // The last case has two taps before the window, which must not be counted; in the others each
    // tap counts.
    EXPECT_EQ(screen->hitBeats, static_cast<int>(c.taps.size()) - (c.stored == 10 ? 2 : 0));
    press(Key::ENTER);
    finish();
    EXPECT_TRUE(stateAs<ConfigMenu>());
    EXPECT_EQ(flushedData().get("offset"), c.stored);
    EXPECT_EQ(Config::offset, c.stored);
    EXPECT_TRUE(Config::downscroll);
    EXPECT_EQ(flushedData().get("ee1"), false) << "only the pixel variant sets it";
  }
}

TEST_F(AutoOffsetStateTest, EscapeEndsTheCalibrationOnlyFromTheCountIn) {
  data().set("offset", 15.0);
  open();
  // At 2000 the key must have no effect; at 2500 the same key ends the screen.
  playTo(2000);
  press(Key::ESCAPE);
  EXPECT_FALSE(screen->endOfSong);
  playTo(2500);
  EXPECT_TRUE(screen->canExit);
  press(Key::ESCAPE);
  EXPECT_TRUE(screen->endOfSong);
  finish();
  EXPECT_EQ(flushedData().get("offset"), 0) << "no tap: 0 replaces the old offset";

  open();
  tapAt(4830);
  tapAt(20000, Key::ESCAPE);
  EXPECT_EQ(screen->hitBeats, 1) << "ESCAPE is no tap";
  press(Key::A);
  EXPECT_EQ(screen->hitBeats, 1) << "no tap once ending";
  finish();
  EXPECT_EQ(flushedData().get("offset"), 30);
}

TEST_F(AutoOffsetStateTest, TheSongEndsTheScreenByItselfOnce) {
  open();
  tapAt(40850);
  // Were it counted, this tap would be -250 from the beat at 43800 and pull the average from 50
  // down to -100.
  tapAt(43550);  // past the window
  EXPECT_EQ(screen->hitBeats, 1);
  int switches = 0;
  // Steps on well past the end of the song, so a second switch would be counted too.
  for (int i = 0; i < 1000; ++i) {
    const auto before = flx::G::state();
    h.step();
    if (flx::G::state() != before) ++switches;
  }
  EXPECT_EQ(switches, 1);
  EXPECT_TRUE(stateAs<ConfigMenu>());
  EXPECT_EQ(flushedData().get("offset"), 50);
}

TEST_F(AutoOffsetStateTest, ThePixelVariantIsForcedOrForbiddenAndSeeingItSetsEe1) {
  open(1);
  EXPECT_TRUE(screen->easterEgg);
  EXPECT_EQ(screen->suffix(), "-pixel");
  EXPECT_EQ(screen->offsetText->font(), screen->font[1]);
  playTo(2500);
  press(Key::ESCAPE);
  finish();
  EXPECT_EQ(flushedData().get("ee1"), true);

  open(-1);
  EXPECT_FALSE(screen->easterEgg);

  // No force is set for these screens, so the -1 given above must have been used up by the screen
  // opened with it. At one in a hundred, 3000 screens give about 30; the seed makes the count
  // repeatable.
  flx::G::random().setInitialSeed(7);
  int pixel = 0;
  for (int i = 0; i < 3000; ++i) pixel += AutoOffsetState().easterEgg;
  EXPECT_GT(pixel, 10);
  EXPECT_LT(pixel, 60) << "about one in a hundred";
}

TEST_F(AutoOffsetStateTest, WithoutItsSongTheScreenCanStillBeLeftAndTheOffsetStays) {
  data().set("offset", 42.0);
  Config::reload();
  // No assets at all, so the song cannot load. Leaving must then work without the count-in, and
  // the offset of 42 stays, unlike a played song without taps, which stores 0.
  TempAssets noSong({});
  open();
  h.stepFor(1);
  EXPECT_TRUE(h.hasTrace("cannot be played"));
  press(Key::ESCAPE);
  finish();
  EXPECT_TRUE(stateAs<ConfigMenu>());
  EXPECT_EQ(flushedData().get("offset"), 42.0);
}

}  // namespace
}  // namespace config
