// The start-up loader's caching phase with every cache switch on: from the
// end of the splash's opening animation to "Done!", with the real song
// worker and a software renderer that takes the image uploads. Reported
// beside it: decoding the same images and audio once on one core, the
// frame-bound minimum (one image per list per frame at 144 updates per
// second), and the phase's peak memory against the decoded images plus the
// compressed music.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "Paths.h"
#include "Startup.h"
#include "audio/SoundLoader.h"
#include "flx/core/Random.h"
#include "flx/core/Save.h"
#include "platform/AssetLibrary.h"
#include "platform/Assets.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

/// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
double statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0;
  std::string unit;
  while (status >> name) {
    if (name == field + ":") {
      status >> kib;
      return kib * 1024;
    }
  }
  return 0;
}

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string songFile(const std::string& song) {
  const std::string inst = Paths::music(song + "_Inst");
  return platform::Assets::exists(inst) ? inst : Paths::music(song);
}

template <typename List>
void forEachImage(const List& list, auto&& fn) {
  for (const std::string& key : list) fn(Paths::file(key, "images", "png"));
}

void resetGame() {
  flx::Random random(1);
  initStatics(random);
  platform::Assets::clearPrefix("assets/music/");
}

void BM_StartupCachingPhase(benchmark::State& state) {
  double peakRise = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetGame();
    std::shared_ptr<Startup> loader;
    {
      testkit::Harness harness([&] { return loader = std::make_shared<Startup>(); },
                               testkit::Harness::Rendering::SOFTWARE);
      static_cast<platform::MemorySaveStore&>(*harness.engine().service<flx::Save>().store())
          .slots[{"", "data"}] = R"({"musicPreload2": true, "charPreload2": true, "graphicsPreload2": true})";
      while (!loader || !loader->cacheStart) harness.step();
      const double before = statusBytes("VmRSS");
      resetPeakMemory();
      frames = 1;
      state.ResumeTiming();

      while (loader->loadingText->text() != "Done!") {
        harness.step();
        ++frames;
      }

      state.PauseTiming();
      peakRise = std::max(peakRise, statusBytes("VmHWM") - before);
      loader.reset();
    }
    resetGame();
    state.ResumeTiming();
  }
  double decodedImages = 0;
  auto addDecoded = [&](const std::string& path) {
    const gfx::Bitmap image = platform::Assets::getImage(path);
    decodedImages += 4.0 * image.width() * image.height();
  };
  forEachImage(Startup::characters, addDecoded);
  forEachImage(Startup::graphics, addDecoded);
  double compressedMusic = 0;
  for (const std::string& song : Startup::songs) {
    if (platform::Assets::exists(songFile(song))) compressedMusic += platform::Assets::getBytes(songFile(song)).size();
  }
  state.counters["frames"] = frames;
  state.counters["frameBoundMs"] =
      1000.0 * (std::max(Startup::characters.size(), Startup::graphics.size()) + 1) / 144.0;
  state.counters["peakMiB"] = peakRise / kMiB;
  state.counters["budgetMiB"] = (1.25 * decodedImages + compressedMusic) / kMiB;
}
BENCHMARK(BM_StartupCachingPhase)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same images and song files decoded once, one after the other.
void BM_DecodeSameAssetsOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto decode = [](const std::string& path) { benchmark::DoNotOptimize(platform::Assets::getImage(path)); };
    forEachImage(Startup::characters, decode);
    forEachImage(Startup::graphics, decode);
    for (const std::string& song : Startup::songs) {
      if (!platform::Assets::exists(songFile(song))) continue;
      benchmark::DoNotOptimize(audio::loadSound((platform::AssetLibrary::current().root() / songFile(song)).string(), false));
    }
  }
}
BENCHMARK(BM_DecodeSameAssetsOnce)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
