/*
 * Drives a typing text with hand-picked frame times and checks how many characters show, when the
 * completion callback runs and which sounds play. Each test sets the text with resetText(), begins
 * typing with start() and then moves time on through update() alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/sound/Sound.h"
#include "flx/text/TypeText.h"
#include "testkit/Harness.h"

namespace {

using flx::TypeText;

class TypeTextTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  void SetUp() override { harness.step(); }

  std::shared_ptr<flx::Sound> typingSound() {
    auto sound = std::make_shared<flx::Sound>();
    sound->loadEmbedded("assets/sounds/pixelText.ogg");
    return sound;
  }
};

TEST_F(TypeTextTest, GrowsByWholeDelaysAndCompletesOnce) {
  TypeText typed(0, 0, 0, "", 8);
  int completions = 0;
  typed.completeCallback = [&] { ++completions; };
  typed.resetText("abcdefgh");
  typed.start(0.25, true);
  struct Tick {
    double elapsed;
    std::size_t shown;
  };
  // After the long frame, 0.05 + 0.2 makes one more full delay and shows the sixth letter. The
  // last tick is worth about 40 growths, but two letters are left.
  const std::vector<Tick> ticks = {
      {0.0625, 0}, {0.0625, 0}, {0.0625, 0}, {0.0625, 1},  // one growth per full delay
      {0.25, 2},
      {0.8, 5},  // a long frame: int(0.8 / 0.25) = 3 at once, 0.05 kept
      {0.2, 6},  // the kept 0.05 counts
      {10, 8},   // clamped to the text
  };
  for (const Tick& tick : ticks) {
    // Checked before each tick, so the callback may come only with the tick that shows the last
    // letter.
    EXPECT_EQ(completions, 0);
    typed.update(tick.elapsed);
    EXPECT_EQ(typed.text(), std::string("abcdefgh").substr(0, tick.shown)) << "after " << tick.elapsed;
  }
  EXPECT_EQ(completions, 1);
  typed.update(1);
  typed.update(1);
  EXPECT_EQ(completions, 1) << "the callback runs once per typing";

  typed.resetText("xyz");
  EXPECT_EQ(typed.text(), "");
  typed.update(1);
  EXPECT_EQ(typed.text(), "") << "reset stops typing until the next start";
  typed.start(0.25);
  typed.update(0.25);
  EXPECT_EQ(typed.text(), "x");
  typed.skip();
  // After skip(), an update of no length is enough to show the missing "yz" and to report this
  // second typing as complete.
  typed.update(0);
  EXPECT_EQ(typed.text(), "xyz");
  EXPECT_EQ(completions, 2);
}

TEST_F(TypeTextTest, EachGrowthPlaysOneSound) {
  struct Case {
    bool finishSounds;
    bool restartsAPlayingSound;
    bool playingAfterTheEnd;
  };
  const Case cases[] = {{false, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    TypeText typed(0, 0, 0, "", 8);
    typed.sounds = {typingSound(), typingSound()};
    typed.finishSounds = c.finishSounds;
    typed.resetText("abc");
    typed.start(0.25, true);
    auto playing = [&] {
      int count = 0;
      for (const auto& sound : typed.sounds) count += sound->playing() ? 1 : 0;
      return count;
    };

    typed.update(0.125);
    EXPECT_EQ(playing(), 0) << "no growth, no sound";
    typed.update(0.125);
    ASSERT_EQ(playing(), 1);

    // Move both sounds far in; the next growth either restarts the one it
    // picks or leaves a playing one to go on.
    for (const auto& sound : typed.sounds) {
      // Both sounds now play from 400, so after the next growth a playing sound below 400 can only
      // have been restarted, whichever of the two was picked.
      if (!sound->playing()) sound->play();
      sound->setTime(400);
    }
    typed.update(0.25);
    bool restarted = false;
    for (const auto& sound : typed.sounds) restarted |= sound->playing() && sound->time() < 400;
    EXPECT_EQ(restarted, c.restartsAPlayingSound) << "finishSounds " << c.finishSounds;
    if (!c.finishSounds) {
      EXPECT_EQ(playing(), 1) << "the others are stopped";
    }

    // The third growth completes "abc". Without finishSounds the end of typing also silences the
    // sounds; with it they play on.
    typed.update(0.25);
    ASSERT_EQ(typed.text(), "abc");
    EXPECT_EQ(playing() > 0, c.playingAfterTheEnd) << "finishSounds " << c.finishSounds;
  }
}

}  // namespace
