#include "backend/sdl/SdlAudioDriver.h"

#include <gtest/gtest.h>

#include <chrono>

#include "audio/SoundBuffer.h"
#include "audio/Voice.h"

namespace {

// The real device path (SDL's dummy output when there is no sound card):
// the heard position never runs ahead of the frames handed to SDL, lags the
// block being played by at most 2 ms, never goes back, and a playing
// voice's time moves with it frame for frame.
TEST(SdlAudioDriver, TimeRunsOnMonotonicallyWithTheConsumedFrames) {
  backend::SdlAudioDriver driver;
  const auto& mixer = driver.mixer();
  const std::int64_t block = driver.blockFrames();
  ASSERT_GT(block, 0) << driver.outputName();
  audio::Voice voice(mixer, audio::SoundBuffer::fromPcm("long", 44100, 2, std::vector<float>(2 * 44100 * 30, 0)));
  voice.play(0);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // a dead device
  std::int64_t lastHeard = 0;
  std::optional<double> voiceLead;
  int reads = 0;
  while (mixer->framesMixed() < 30 * block) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the audio callback stopped";
    const std::int64_t mixedBefore = mixer->framesMixed();
    const std::int64_t heard = mixer->heardFrames();
    const double time = voice.timeMs();
    const std::int64_t heardAfter = mixer->heardFrames();
    const std::int64_t mixedAfter = mixer->framesMixed();
    ++reads;

    ASSERT_GE(heard, lastHeard);
    lastHeard = heardAfter;
    ASSERT_LE(heard, mixedAfter);
    ASSERT_GE(heard, mixedBefore - block - 88);  // 88 frames = 2 ms
    if (time > 0 && heard == heardAfter && mixedBefore == mixedAfter) {
      const double lead = time - static_cast<double>(heard) * 1000 / 44100;
      if (!voiceLead) voiceLead = lead;
      ASSERT_NEAR(lead, *voiceLead, 0.05);
    }
  }
  EXPECT_GT(reads, 30);
  EXPECT_TRUE(voiceLead.has_value());
}

}  // namespace
