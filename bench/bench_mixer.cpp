// The mixer's cost during a song: 16 voices playing at once (two streamed
// Ogg Vorbis tracks, as the instrumental and the vocals, and fourteen
// decoded sounds), mixed block by block as the sound card asks.
// core_percent is the share of one CPU core the mixing takes: mixing time
// divided by the audio time it produced.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../tests/engine/audio/OggFixture.h"
#include "audio/MixFormat.h"
#include "audio/SoundLoader.h"
#include "audio/Voice.h"
#include "backend/null/NullAudioDriver.h"

namespace {

constexpr int kBlockFrames = 512;

void BM_MixSixteenVoices(benchmark::State& state) {
  backend::NullAudioDriver driver;
  std::vector<std::unique_ptr<audio::Voice>> voices;
  for (double hz : {220.0, 330.0}) {
    const auto ogg = audiotest::encodeOgg(audiotest::tone(hz, 4.0, audio::kMixRate, 2), audio::kMixRate, 2);
    voices.push_back(std::make_unique<audio::Voice>(driver.mixer(), audio::decodeSound("track.ogg", ogg, true)));
  }
  const auto sfx = audiotest::encodeOgg(audiotest::tone(880, 0.8, audio::kMixRate, 2), audio::kMixRate, 2);
  const auto sound = audio::decodeSound("sound.ogg", sfx, false);
  for (int i = 0; i < 14; ++i) voices.push_back(std::make_unique<audio::Voice>(driver.mixer(), sound));
  for (std::size_t i = 0; i < voices.size(); ++i) {
    voices[i]->setGain(0.05, static_cast<double>(i % 3) - 1);
    voices[i]->play(static_cast<double>(i) * 37);
  }

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    driver.pullFrames(kBlockFrames);
    // Keep all sixteen playing, as looping music and repeated sounds do.
    for (auto& voice : voices) {
      if (!voice->playing()) voice->play(0);
    }
  }
  const std::chrono::duration<double> mixing = std::chrono::steady_clock::now() - start;
  const double audioSeconds = static_cast<double>(state.iterations()) * kBlockFrames / audio::kMixRate;
  state.counters["core_percent"] = 100 * mixing.count() / audioSeconds;
}
BENCHMARK(BM_MixSixteenVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
