// The play state through two charts on hard, on autoplay at 144 updates a
// second, headless: the densest, "flamebrain", and the one with the most
// scripted beats, "intoxication" (a camera bop on every beat of two long
// stretches, four zoom changes). The save and the settings are set up as
// the program's start-up sets them (an empty save: every setting at its
// default, so health moves as in a real game). For each song: the time of
// each frame's update (median and 99th percentile over the song's frames
// until the one that ends it, left out: it saves the score and leaves the
// play state, it is no frame of play), the heap allocations each of those
// updates makes (counted by this program's operator new), split by whether
// the frame hit a note, spawned one or showed a pop-up, and one busy
// frame's draw into the software renderer set against the very same quads
// handed straight to SDL.
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "DirectSdlReplay.h"
#include "PlayState.h"
#include "Song.h"
#include "Startup.h"
#include "SummaryReporter.h"
#include "backend/null/NullAudioDriver.h"
#include "flx/core/G.h"
#include "flx/core/Game.h"
#include "flx/core/Save.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

// Every allocation of the program, counted; the benchmark reads it around
// each update.
std::size_t allocations = 0;

// With QUORVEL_BENCH_ALLOCATION_SITES set, the call stacks of the
// allocations of each update are kept (in place: keeping them allocates
// nothing), and those of the quiet frames are printed, most frequent first.
constexpr int kSiteDepth = 12;
constexpr std::size_t kMostSites = 256;
struct Site {
  void* frames[kSiteDepth];
  int depth;
};
Site sites[kMostSites];
std::size_t siteCount = 0;
bool recordingSites = false;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (recordingSites && siteCount < kMostSites) {
    recordingSites = false;  // backtrace may allocate on its first call
    Site& site = sites[siteCount++];
    site.depth = backtrace(site.frames, kSiteDepth);
    recordingSites = true;
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Kept out of line, so the compiler never sees a malloc'd block reach free
// through an inlined delete (which it would take for a mismatch).
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kStep = 1.0 / 144;

struct PlayedSong {
  const char* name;
  const char* chart;
  /// Seconds into the song of the frame whose draw is timed.
  int busyFrameAt;
};
// Ten seconds in, notes on every lane; in "intoxication", 50 s in, the
// camera is zoomed in and bops on every beat.
const PlayedSong kDensest{"flamebrain", "flamebrain-hard", 10};
const PlayedSong kMostEvents{"intoxication", "intoxication-hard", 50};

class PlayScene {
 public:
  PlayScene(const PlayedSong& song, testkit::Harness::Rendering rendering) : harness_(nullptr, rendering) {
    initStatics(harness_.engine().random());
    flx::G::save().setStore(std::make_shared<platform::MemorySaveStore>());
    Startup::loadSave();
    harness_.step();
    PlayState::SONG = Song::loadFromJson(song.chart, song.name);
    PlayState::storyDifficulty = 2;
    play_ = std::make_shared<PlayState>();
    flx::G::switchState(play_);
    harness_.step();
    play_->autoplay = true;
    while (play_->startingSong) frame();
  }

  ~PlayScene() { initStatics(harness_.engine().random()); }
  PlayScene(const PlayScene&) = delete;
  PlayScene& operator=(const PlayScene&) = delete;

  /// The mixer's share of the frame, then the update alone.
  void frame() {
    harness_.audio().pull(kStep);
    harness_.game().step(kStep);
  }

  /// Frames until the song has played to its end.
  bool playing() const { return flx::G::state() == play_; }
  /// The song has ended (in the last frame, or earlier).
  bool ended() const { return play_->songHasEnded(); }

  /// Every hit of either side so far, the notes still to spawn and the
  /// pop-ups alive: what may allocate in a frame.
  struct Events {
    int hits = 0;
    std::size_t unspawned = 0;
    int popups = 0;
    bool operator==(const Events&) const = default;
  };
  Events events() const {
    Events e{play_->totalPlayed, play_->unspawnNotes.size(), play_->comboUI->length()};
    for (const auto& note : play_->notes->members) {
      if (note && !note->mustPress && note->wasGoodHit) ++e.hits;
    }
    return e;
  }

  testkit::Harness& harness() { return harness_; }

 private:
  testkit::Harness harness_;
  std::shared_ptr<PlayState> play_;
};

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

struct SongFigures {
  double medianMs = 0;
  double p99Ms = 0;
  int frames = 0;
  int quietFrames = 0;
  int quietFramesAllocating = 0;
  std::size_t quietAllocations = 0;
  std::size_t busyAllocations = 0;
  int busyFrames = 0;
};
std::map<std::string, SongFigures> figures;

using SiteTally = std::map<std::string, int>;

void keepQuietSites(SiteTally& tally) {
  for (std::size_t i = 0; i < siteCount; ++i) {
    char** names = backtrace_symbols(sites[i].frames, sites[i].depth);
    std::string stack;
    for (int f = 1; f < sites[i].depth; ++f) stack.append("    ").append(names[f]).append("\n");
    std::free(names);
    ++tally[stack];
  }
}

void printSites(const SiteTally& tally) {
  std::vector<std::pair<int, std::string>> byCount;
  for (const auto& [stack, count] : tally) byCount.emplace_back(count, stack);
  std::sort(byCount.rbegin(), byCount.rend());
  for (const auto& [count, stack] : byCount) std::printf("%d allocations in quiet frames at:\n%s", count, stack.c_str());
}

// One pass through the whole song; the figures come from every frame.
void playUpdate(benchmark::State& state, const PlayedSong& song) {
  const bool traceSites = std::getenv("QUORVEL_BENCH_ALLOCATION_SITES") != nullptr;
  SiteTally quietSites;
  for (auto _ : state) {
    PlayScene scene(song, testkit::Harness::Rendering::NONE);
    std::vector<double> times;
    SongFigures f;
    while (scene.playing()) {
      const PlayScene::Events before = scene.events();
      scene.harness().audio().pull(kStep);
      const std::size_t allocated = allocations;
      siteCount = 0;
      recordingSites = traceSites;
      const auto start = std::chrono::steady_clock::now();
      scene.harness().game().step(kStep);
      const auto end = std::chrono::steady_clock::now();
      recordingSites = false;
      if (scene.ended()) break;  // the frame that ends the song is not counted
      const std::size_t made = allocations - allocated;
      if (traceSites && made > 0 && scene.events() == before) keepQuietSites(quietSites);
      times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      if (scene.events() == before) {
        ++f.quietFrames;
        f.quietAllocations += made;
        if (made > 0) ++f.quietFramesAllocating;
      } else {
        ++f.busyFrames;
        f.busyAllocations += made;
      }
    }
    f.frames = static_cast<int>(times.size());
    f.medianMs = percentile(times, 0.5);
    f.p99Ms = percentile(times, 0.99);
    figures[song.name] = f;
  }
  if (traceSites) printSites(quietSites);
  state.counters["frames"] = figures[song.name].frames;
  state.counters["median_ms"] = figures[song.name].medianMs;
  state.counters["p99_ms"] = figures[song.name].p99Ms;
}

/// The busy frame of the song drawn again and again: the quads the direct
/// replay draws.
void playFrame(benchmark::State& state, const PlayedSong& song) {
  PlayScene scene(song, testkit::Harness::Rendering::SOFTWARE);
  for (int i = 0; i < 144 * song.busyFrameAt; ++i) scene.frame();
  for (auto _ : state) scene.harness().game().draw();
}

void directGeometry(benchmark::State& state, const PlayedSong& song) {
  PlayScene scene(song, testkit::Harness::Rendering::RECORD);
  for (int i = 0; i < 144 * song.busyFrameAt; ++i) scene.frame();
  scene.harness().recorder()->clear();
  scene.harness().game().draw();
  DirectSdlReplay replay(scene.harness().recorder()->commands());
  for (auto _ : state) replay.draw();
  state.counters["calls"] = static_cast<double>(replay.calls());
}

BENCHMARK_CAPTURE(playUpdate, flamebrain, kDensest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(playFrame, flamebrain, kDensest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(directGeometry, flamebrain, kDensest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playUpdate, intoxication, kMostEvents)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(playFrame, intoxication, kMostEvents)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(directGeometry, intoxication, kMostEvents)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWithSummary(argc, argv, [](const std::map<std::string, double>& m) {
    for (const PlayedSong* song : {&kDensest, &kMostEvents}) {
      const std::string name = song->name;
      std::printf("-- %s\n", song->name);
      if (m.count("playFrame/" + name) && m.count("directGeometry/" + name)) {
        std::printf("draw ratio (engine draw / direct draw of the same quads): %.3f  (target <= 1.3)\n",
                    m.at("playFrame/" + name) / m.at("directGeometry/" + name));
      }
      if (!figures.count(name)) continue;
      const SongFigures& f = figures.at(name);
      std::printf("update per frame over the song's %d frames, the one ending it left out: median %.4f ms, "
                  "99th percentile %.4f ms  (target p99 <= 0.35)\n",
                  f.frames, f.medianMs, f.p99Ms);
      std::printf("allocations: %d frames without a hit, spawn or pop-up, %d of them allocating, %.3f a frame; "
                  "%d other frames, %.2f a frame  (target: none in the first kind)\n",
                  f.quietFrames, f.quietFramesAllocating,
                  static_cast<double>(f.quietAllocations) / std::max(f.quietFrames, 1), f.busyFrames,
                  static_cast<double>(f.busyAllocations) / std::max(f.busyFrames, 1));
    }
  });
}
