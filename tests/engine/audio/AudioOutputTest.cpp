#include "backend/sdl/SdlAudioDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "OggFixture.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundLoader.h"
#include "audio/Voice.h"
#include "backend/null/PacedAudioDriver.h"
#include "backend/sdl/AudioOutput.h"

namespace {

// Sets SDL's choice of audio output while it lives.
class SdlOutputHint {
 public:
  explicit SdlOutputHint(const char* output) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, output, SDL_HINT_OVERRIDE); }
  ~SdlOutputHint() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE); }
  SdlOutputHint(const SdlOutputHint&) = delete;
  SdlOutputHint& operator=(const SdlOutputHint&) = delete;
};

struct RealTimeOutput {
  std::shared_ptr<audio::Driver> driver;
  std::int64_t blockFrames;
  // How far the heard position may run past the frames handed out: a card
  // plays only those; the paced output plays on with the clock while its
  // thread is late, up to the quarter second after which it starts afresh.
  std::int64_t mostAhead = 0;
};

// SDL's own output: the sound card, or SDL's dummy output where there is none.
RealTimeOutput sdlOutput() {
  auto card = std::make_shared<backend::SdlAudioDriver>();
  if (card->blockFrames() == 0) {
    card.reset();
    SdlOutputHint dummy("dummy");
    card = std::make_shared<backend::SdlAudioDriver>();
  }
  return {card, card->blockFrames(), 0};
}

RealTimeOutput pacedOutput() {
  auto paced = std::make_shared<backend::PacedAudioDriver>();
  return {paced, paced->blockFrames(), 44100 / 4};
}

class RealTimeOutputTest : public testing::TestWithParam<std::function<RealTimeOutput()>> {};

// The outputs that play in real time: the heard position runs ahead of the
// frames handed out only as far as the output allows, lags the block being
// played by at most 2 ms,
// never goes back, and a playing voice's time moves with it frame for frame.
TEST_P(RealTimeOutputTest, TimeRunsOnMonotonicallyWithTheConsumedFrames) {
  const RealTimeOutput output = GetParam()();
  const auto& mixer = output.driver->mixer();
  const std::int64_t block = output.blockFrames;
  ASSERT_GT(block, 0);
  audio::Voice voice(mixer, audio::SoundBuffer::fromPcm("long", 44100, 2, std::vector<float>(2 * 44100 * 30, 0)));
  voice.play(0);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // a dead device
  std::int64_t lastHeard = 0;
  std::optional<double> voiceLead;
  int reads = 0;
  // Thirty blocks from here, however long the set-up took on a slow
  // (instrumented, loaded) machine, and until one pair of reads fell
  // within the same microsecond of the clock to compare the voice with.
  const std::int64_t firstMixed = mixer->framesMixed();
  while (mixer->framesMixed() < firstMixed + 30 * block || !voiceLead) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the output stopped mixing";
    const std::int64_t mixedBefore = mixer->framesMixed();
    const std::int64_t heard = mixer->heardFrames();
    const double time = voice.timeMs();
    const std::int64_t heardAfter = mixer->heardFrames();
    const std::int64_t mixedAfter = mixer->framesMixed();
    ++reads;

    ASSERT_GE(heard, lastHeard);
    lastHeard = heardAfter;
    ASSERT_LE(heard, mixedAfter + output.mostAhead);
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

// The main thread starts, restarts, halts, turns and drops voices, decoded
// and streamed (decoding on the output thread), while the output mixes them:
// each voice kept reports its end on this thread, no more than once a play,
// and a dropped voice reports nothing after it was dropped.
TEST_P(RealTimeOutputTest, VoicesChangedWhileTheOutputMixesReportTheirEndOnThisThread) {
  const RealTimeOutput output = GetParam()();
  const auto& mixer = output.driver->mixer();
  const std::vector<unsigned char> ogg = audiotest::encodeOgg(audiotest::tone(440, 0.1, 44100, 2), 44100, 2);
  const auto decoded = audio::decodeSound("short.ogg", ogg, false);
  const std::thread::id mainThread = std::this_thread::get_id();
  constexpr int kVoices = 40;
  std::vector<std::unique_ptr<audio::Voice>> voices;
  std::vector<int> plays(kVoices), ends(kVoices), endsWhenDropped(kVoices, -1);
  int endsOnOtherThreads = 0;
  for (int i = 0; i < kVoices; ++i) {
    voices.push_back(std::make_unique<audio::Voice>(mixer, i % 2 ? audio::decodeSound("short.ogg", ogg, true) : decoded));
    audio::Voice& voice = *voices.back();
    voice.onEnded([&, i] {
      ++ends[i];
      if (std::this_thread::get_id() != mainThread) ++endsOnOtherThreads;
    });
    voice.play(0);
    voice.setGain(0.5, i % 3 - 1);
    ++plays[i];
    if (i % 4 == 3) {
      voice.halt();
      voice.play(20);
      ++plays[i];
    }
    EXPECT_GE(voice.timeMs(), 0);
    if (i % 5 == 4) {
      endsWhenDropped[i - 1] = ends[i - 1];
      voices[i - 1].reset();
    }
    mixer->dispatchEnded();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // a dead device
  const auto allEnded = [&] {
    for (int i = 0; i < kVoices; ++i) {
      if (voices[i] && ends[i] == 0) return false;
    }
    return true;
  };
  while (!allEnded()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the output stopped mixing";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    mixer->dispatchEnded();
  }
  for (int i = 0; i < kVoices; ++i) {
    SCOPED_TRACE(i);
    if (voices[i]) {
      EXPECT_LE(ends[i], plays[i]);
    } else {
      EXPECT_EQ(ends[i], endsWhenDropped[i]);
    }
  }
  EXPECT_EQ(endsOnOtherThreads, 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, RealTimeOutputTest, testing::Values(&sdlOutput, &pacedOutput),
                         [](const auto& info) { return info.index == 0 ? "Sdl" : "Paced"; });

// SDL's dummy output takes the mix about 4 % faster than real time: the game
// plays on the paced output instead, and says so.
TEST(AudioOutput, WithoutASoundCardTheGamePlaysOnThePacedOutput) {
  SdlOutputHint dummy("dummy");
  auto output = backend::openAudioOutput();
  EXPECT_NE(dynamic_cast<backend::PacedAudioDriver*>(output.get()), nullptr);
}

}  // namespace
