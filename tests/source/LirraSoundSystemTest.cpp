/*
 * Tests the music preview wrapper with an asset file: what its volume, sound and channel hold
 * before, during and after playback. Loading fills the sound, play() opens a channel on it, and
 * changeVolume() and stop() act on the channel of the latest play(). A null sound or channel is a
 * normal state that the calls must survive.
 */
#include "LirraSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/GameTest.h"

namespace {

const char* const kPreview = "assets/music/Popped_Inst.ogg";

class LirraSoundSystemTest : public GameTest {
 protected:
  LirraSoundSystem preview;
};

TEST_F(LirraSoundSystemTest, ANewWrapperHasNothingToStopAndOnlyStoresAVolume) {
  preview.stop();
  EXPECT_TRUE(h.hasTrace("No sound found in the channel!"));
  preview.changeVolume(0.5);
  EXPECT_DOUBLE_EQ(preview.volume, 0.5);
  EXPECT_FALSE(preview.channel);
}

TEST_F(LirraSoundSystemTest, PlaysAtTheMasterVolumeAndTakesLaterChanges) {
  flx::G::sound().setVolume(0.7);
  flx::G::sound().setMuted(true);  // the master level stays; mute is not its business
  preview.changeVolume(0.2);
  preview.loadSound(kPreview, false);
  preview.play();
  ASSERT_TRUE(preview.channel);
  EXPECT_TRUE(preview.channel->playing());
  // play() starts at the master level 0.7, not at the 0.2 stored earlier.
  EXPECT_DOUBLE_EQ(preview.channel->soundTransform().volume, 0.7);
  preview.changeVolume(0.3);
  // Applied as given: scaled by the master level it would be 0.21.
  EXPECT_DOUBLE_EQ(preview.channel->soundTransform().volume, 0.3);
  flx::G::sound().setMuted(false);
}

TEST_F(LirraSoundSystemTest, ASecondPlayOverlapsTheFirstWhichCanNoLongerBeStopped) {
  preview.loadSound(kPreview);
  preview.play();
  const auto first = preview.channel;
  preview.play();
  // The wrapper keeps one channel pointer, so this play() replaced the first; only the test's own
  // copy can still observe that one.
  const auto second = preview.channel;
  ASSERT_NE(first, second);
  h.step(10);
  preview.stop();
  EXPECT_FALSE(second->playing());
  EXPECT_TRUE(first->playing());
  EXPECT_FALSE(preview.channel);
}

TEST_F(LirraSoundSystemTest, AMissingFileLeavesTheWrapperSilentForGood) {
  preview.loadSound("assets/music/Nothing_Inst.ogg");
  EXPECT_FALSE(preview.sound);
  preview.play();
  EXPECT_FALSE(preview.channel);
  h.clearTraces();
  preview.loadSound(kPreview);
  preview.loadSoundAsync(kPreview);
  // One line from each loader: after a failed load both refuse even a valid path.
  EXPECT_EQ(std::count_if(h.traces().begin(), h.traces().end(),
                          [](const std::string& line) { return line.ends_with("sound is null dickhead"); }),
            2);
  preview.play();
  EXPECT_FALSE(preview.channel);
}

TEST_F(LirraSoundSystemTest, AnAsyncLoadReadsTheFileItself) {
  preview.loadSoundAsync(kPreview);
  ASSERT_TRUE(preview.sound);
  EXPECT_GT(preview.sound->length(), 1000);
  preview.play();
  EXPECT_TRUE(preview.channel->playing());

  LirraSoundSystem outside;
  outside.loadSoundAsync("../CMakeCache.txt");
  EXPECT_FALSE(outside.sound);
}

}  // namespace
