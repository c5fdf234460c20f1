// The main thread's cost of a cutscene's frames: a 1280 × 720 video sprite
// playing through the fake video library, stepped five frames at a time at
// 144 a second (the bridge copies one frame every 29 ms, so once per five
// steps, and the sprite copies it into its own pixels), set against the same
// five steps of an empty state. The difference is the cost per copied frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "SummaryReporter.h"
#include "VideoHandler.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "libvlc_fake/FakeApi.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

class VideoScene {
 public:
  explicit VideoScene(bool playing) {
    initStatics(harness_.engine().random());
    harness_.step();
    if (!playing) return;
    // One decoded frame, then the library waits: the copies go on.
    api_.setGate(false);
    video_ = std::make_shared<VideoHandler>(0, 0, api_);
    flx::G::state()->add(video_);
    video_->playMP4("assets/videos/bench.mp4", nullptr);
    api_.advance();
    api_.waitUntilIdle();
    harness_.step(10);
  }
  ~VideoScene() {
    flx::G::switchState(std::make_shared<flx::State>());
    harness_.step();
    api_.setGate(true);
    initStatics(harness_.engine().random());
  }

  void fiveSteps() { harness_.step(5); }
  bool drawing() const { return video_ && video_->startDrawing; }

 private:
  testkit::Harness harness_;
  vlc::FakeApi api_{{.width = 1280, .height = 720, .paddingLines = 0, .frames = 2}};
  std::shared_ptr<VideoHandler> video_;
};

void videoPlaying(benchmark::State& state) {
  VideoScene scene(true);
  if (!scene.drawing()) state.SkipWithError("the video did not start");
  for (auto _ : state) scene.fiveSteps();
}

void emptyState(benchmark::State& state) {
  VideoScene scene(false);
  for (auto _ : state) scene.fiveSteps();
}

}  // namespace

BENCHMARK(videoPlaying)->Unit(benchmark::kMillisecond);
BENCHMARK(emptyState)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return runWithSummary(argc, argv, [](const std::map<std::string, double>& times) {
    if (!times.contains("videoPlaying") || !times.contains("emptyState")) return;
    std::printf("main-thread cost per copied 1280x720 frame: %.3f ms (target <= 1 ms)\n",
                times.at("videoPlaying") - times.at("emptyState"));
  });
}
