// A song to look at and listen to: with QUORVEL_PLAY_LOOK set to a folder,
// "vub" on easy is played by autoplay in up-scroll and down-scroll, frames
// are drawn by the software renderer and written there as PNGs, and the
// mixer's output (instrumental and voices together) of the first seconds
// of the song is written as a WAV. Without the folder there is nothing to
// look at and the test is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Conductor.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "Song.h"
#include "backend/null/NullAudioDriver.h"
#include "config/KeyBinds.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

const char* lookFolder() { return std::getenv("QUORVEL_PLAY_LOOK"); }

/// Float stereo at 44.1 kHz as a 16-bit WAV.
void writeWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    const float clipped = s > 1 ? 1 : (s < -1 ? -1 : s);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(clipped * 32767)));
  }
}

class PlayStateLookTest : public ::testing::TestWithParam<bool> {
 protected:
  PlayStateLookTest() {
    initStatics(h.engine().random());
    flx::G::save().setStore(std::make_shared<platform::MemorySaveStore>());
    flx::G::save().bind("data");
    config::KeyBinds::keyCheck();
    PlayerSettings::init();
    h.step();
  }
  ~PlayStateLookTest() override { initStatics(h.engine().random()); }

  testkit::Harness h{nullptr, lookFolder() ? testkit::Harness::Rendering::SOFTWARE : testkit::Harness::Rendering::NONE};
};

TEST_P(PlayStateLookTest, AutoplayedSongFramesAndMix) {
  if (!lookFolder()) GTEST_SKIP() << "QUORVEL_PLAY_LOOK names no folder";
  const bool downscroll = GetParam();
  const std::string folder = lookFolder();
  const std::string scroll = downscroll ? "down" : "up";
  // As the settings menu keeps it: the play state reads it from the save.
  flx::G::save().data.set("downscroll", downscroll);
  PlayState::SONG = Song::loadFromJson("vub-easy", "vub");
  PlayState::storyDifficulty = 0;
  auto play = std::make_shared<PlayState>();
  flx::G::switchState(play);
  h.step();
  play->autoplay = true;
  while (play->startingSong) h.step();
  h.audio().capture(true);
  // Frames at times with notes near the line, a hold being played and a
  // pop-up up.
  for (double at : {1.55, 2.1, 2.45, 4.05, 5.2, 5.45}) {
    while (Conductor::songPosition < at * 1000) h.step();
    EXPECT_TRUE(h.writePng(folder + "/vub-" + scroll + "-" + std::to_string(static_cast<int>(at * 1000)) + ".png"));
  }
  while (Conductor::songPosition < 12000) h.step();
  if (!downscroll) writeWav(folder + "/vub-mix.wav", h.audio().captured());
  EXPECT_FALSE(h.audio().captured().empty());
}

INSTANTIATE_TEST_SUITE_P(Scroll, PlayStateLookTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Down" : "Up"; });

}  // namespace
