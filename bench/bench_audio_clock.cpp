// Music time against wall time on the output the game opens: a voice plays
// for ten seconds while its time is read every millisecond, as the song
// clock reads it. drift_ms is how far the voice's time has moved from the
// wall clock by the end (what it was at the first read taken as zero);
// worst_ms the furthest it strayed on the way (reads during which the
// reading thread was held up are left out). On a machine without a
// sound card the target is within 2 ms over the ten seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "audio/MixFormat.h"
#include "audio/SoundBuffer.h"
#include "audio/Voice.h"
#include "backend/sdl/AudioOutput.h"
#include "backend/sdl/SdlAudioDriver.h"

namespace {

void BM_MusicTimeAgainstWallTime(benchmark::State& state) {
  const auto output = backend::openAudioOutput();
  const auto* card = dynamic_cast<const backend::SdlAudioDriver*>(output.get());
  state.SetLabel(card != nullptr ? card->outputName() : "paced, no sound card");
  const auto silence = audio::SoundBuffer::fromPcm(
      "silence", audio::kMixRate, audio::kMixChannels,
      std::vector<float>(static_cast<std::size_t>(audio::kMixRate) * audio::kMixChannels * 12, 0));
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    audio::Voice voice(output->mixer(), silence);
    voice.play(0);
    while (voice.timeMs() == 0) std::this_thread::yield();  // the first block is out
    const auto start = Clock::now();
    const double startTime = voice.timeMs();
    double drift = 0;
    double worst = 0;
    while (Clock::now() - start < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A read that this thread was preempted in says nothing of the output.
      const auto before = Clock::now();
      const double time = voice.timeMs() - startTime;
      const auto after = Clock::now();
      if (after - before > std::chrono::microseconds(100)) continue;
      const double wallMs = std::chrono::duration<double, std::milli>(before - start + (after - before) / 2).count();
      drift = time - wallMs;
      worst = std::max(worst, std::abs(drift));
    }
    state.counters["drift_ms"] = drift;
    state.counters["worst_ms"] = worst;
  }
}
BENCHMARK(BM_MusicTimeAgainstWallTime)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
