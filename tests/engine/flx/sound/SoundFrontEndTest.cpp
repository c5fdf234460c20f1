/*
 * Checks the sound front end: the single music object, the recycled list of other sounds, the
 * reactions to state switches and focus, and the stored volume. Most tests drive a null output by
 * hand, where advance first plays some time and then runs the update that notices ended sounds.
 * The last two run a whole harness, since they depend on its clock and its keys.
 */
#include "flx/sound/SoundFrontEnd.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "flx/input/KeyCode.h"
#include "platform/MemorySaveStore.h"
#include "testkit/Harness.h"

namespace {

using flx::Sound;
using soundtest::constantSound;

class SoundFrontEndTest : public soundtest::SoundFixture {
 protected:
  flx::SoundFrontEnd& front = flx::G::sound();
};

TEST_F(SoundFrontEndTest, PlayMusicReusesTheOneMusicObject) {
  EXPECT_EQ(front.music, nullptr);
  Sound& first = front.playMusic(constantSound(1000), 0.75);
  int oldCompletions = 0;
  first.onComplete = [&] { ++oldCompletions; };
  advance(100);

  // Reloads the same object: the old handler and position are cleared, and the last argument turns
  // looping off. A reference kept from an earlier playMusic therefore follows the new music.
  Sound& second = front.playMusic(constantSound(200), 0.5, false);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(front.music.get(), &second);
  EXPECT_FALSE(second.onComplete);
  EXPECT_TRUE(second.persist);
  EXPECT_FALSE(second.looped);
  EXPECT_DOUBLE_EQ(second.volume(), 0.5);
  EXPECT_TRUE(second.playing());
  EXPECT_DOUBLE_EQ(second.time(), 0);
  advance(250);
  EXPECT_EQ(oldCompletions, 0);
  EXPECT_FALSE(second.playing());
}

TEST_F(SoundFrontEndTest, MusicStartedFromTheMusicsOwnOnCompletePlays) {
  front.playMusic(constantSound(100), 1, false).onComplete = [&] {
    // Runs while the update is still handling the end of the old piece, which must not go on to
    // stop the new one.
    front.playMusic(constantSound(1000), 0.75);
  };
  advance(150);
  EXPECT_TRUE(front.music->playing());
  EXPECT_DOUBLE_EQ(front.music->length(), 1000);
}

TEST_F(SoundFrontEndTest, PlayRecyclesDeadListSounds) {
  auto once = front.play(constantSound(50), 0.4);
  EXPECT_TRUE(once->autoDestroy);
  EXPECT_TRUE(once->playing());
  EXPECT_DOUBLE_EQ(once->volume(), 0.4);
  advance(100);
  EXPECT_FALSE(once->exists);  // ended, so destroyed

  auto again = front.play(constantSound(50));
  // The destroyed sound stayed in the list and is handed out again instead of a new one.
  EXPECT_EQ(again, once);
  EXPECT_TRUE(again->playing());
  // The first object is in use again, so load has to make a second one, which waits for play.
  auto loaded = front.load(constantSound(50), 0.6);
  EXPECT_NE(loaded, once);
  EXPECT_FALSE(loaded->playing());
  EXPECT_FALSE(loaded->autoDestroy);
  EXPECT_EQ(front.list.length(), 2);
}

TEST_F(SoundFrontEndTest, AStateSwitchDestroysWhatDoesNotPersist) {
  front.playMusic(constantSound(1000));
  auto loose = front.load(constantSound(1000));
  auto kept = front.load(constantSound(1000));
  kept->persist = true;
  loose->play();
  kept->play();
  front.onStateSwitch();
  // Music persists without being told to, so it outlives the switch like the sound marked by hand.
  EXPECT_TRUE(front.music->playing());
  EXPECT_FALSE(loose->exists);
  EXPECT_FALSE(loose->playing());
  EXPECT_TRUE(kept->playing());
}

TEST_F(SoundFrontEndTest, FocusLossPausesEngineSoundsAndRegainingResumesThose) {
  front.playMusic(constantSound(1000));
  auto pausedByGame = front.load(constantSound(1000));
  pausedByGame->play();
  advance(100);
  // Paused before the focus is lost, so regaining it must leave this sound alone.
  pausedByGame->pause();
  front.onFocusLost();
  EXPECT_FALSE(front.music->playing());
  advance(100);
  front.onFocusGained();
  EXPECT_TRUE(front.music->playing());
  EXPECT_DOUBLE_EQ(front.music->time(), 100);
  EXPECT_FALSE(pausedByGame->playing());
}

TEST_F(SoundFrontEndTest, VolumeAndMuteLastInThePreferences) {
  auto store = std::make_shared<platform::MemorySaveStore>();
  front.usePreferences(store);
  EXPECT_DOUBLE_EQ(front.volume(), 1);
  front.setVolume(0.3);
  front.setMuted(true);

  flx::Engine next;
  // A second engine with the same store plays the part of the next run of the game.
  flx::Engine::setCurrent(&next);
  flx::G::sound().usePreferences(store);
  EXPECT_DOUBLE_EQ(flx::G::sound().volume(), 0.3);
  EXPECT_TRUE(flx::G::sound().muted());
}

TEST(SoundInTheHarness, MusicTimeFollowsTheVirtualClockToTheSample) {
  testkit::Harness harness;
  harness.step();
  flx::G::sound().playMusic(constantSound(5000));
  // 144 steps make one second, and 44100 / 144 = 306.25 samples do not fit a step evenly, so the
  // time comes out exact only if the remainder is carried on.
  harness.step(144);
  EXPECT_DOUBLE_EQ(flx::G::sound().music->time(), 1000);
  harness.step(144 * 3);
  EXPECT_DOUBLE_EQ(flx::G::sound().music->time(), 4000);
}

TEST(SoundInTheHarness, HotKeysStepTheVolumeAndCallTheHandler) {
  testkit::Harness harness;
  auto& front = flx::G::sound();
  std::vector<double> heard;
  front.volumeHandler = [&](double v) { heard.push_back(v); };
  auto tap = [&](int key) {
    harness.pressFlxKey(key);
    harness.step();
    harness.releaseFlxKey(key);
    harness.step();
  };
  harness.step();
  tap(flx::Key::MINUS);
  tap(flx::Key::NUMPADMINUS);
  EXPECT_NEAR(front.volume(), 0.8, 1e-9);
  tap(flx::Key::ZERO);
  EXPECT_TRUE(front.muted());
  tap(flx::Key::PLUS);  // unmutes
  EXPECT_FALSE(front.muted());
  for (int i = 0; i < 5; ++i) tap(flx::Key::NUMPADPLUS);
  EXPECT_DOUBLE_EQ(front.volume(), 1);
  front.muteKeys.clear();
  tap(flx::Key::ZERO);
  EXPECT_FALSE(front.muted());
  // Two taps down, one mute, one up that unmutes and five up make nine, the last four of them
  // staying at 1. The tap after the mute keys were cleared adds none.
  ASSERT_EQ(heard.size(), 9u);  // every step calls, even at the top
  EXPECT_NEAR(heard[1], 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(heard[2], 0);  // muted
  EXPECT_NEAR(heard[3], 0.9, 1e-9);
}

}  // namespace
