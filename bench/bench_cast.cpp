// One frame of a song's cast: the stage "mansion" as the play state builds
// it, its three characters dancing on the beat and 20 live pop-ups (a
// rating and three digits per hit, a hit every 18 frames) beside the player,
// on the world camera at the stage's zoom. The frame (update, then the draw
// into the software renderer) is set against the very same quads handed
// straight to SDL_RenderGeometry, one call per command with its texture,
// blend and sampling; the update alone is timed too. Prints the frame ratio
// and the update time per frame after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Boyfriend.h"
#include "Character.h"
#include "ComboPopup.h"
#include "Conductor.h"
#include "DirectSdlReplay.h"
#include "Stage.h"
#include "SummaryReporter.h"
#include "backend/null/NullRenderer.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Game.h"
#include "flx/core/State.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

constexpr double kStep = 1.0 / 144;
constexpr int kPopupRows = 5;  // each a rating and three digits
constexpr int kFramesPerBeat = 86;
// A pop-up lives three quarters of a beat and a 0.2 s fade: 94 frames.
constexpr int kFramesPerHit = 94 / kPopupRows;

class CastScene {
 public:
  explicit CastScene(testkit::Harness::Rendering rendering) : harness_(nullptr, rendering) {
    initStatics(harness_.engine().random());
    harness_.step();
    flx::State& state = *harness_.engine().state();
    Conductor::changeBPM(100);

    const Stage stage("popped");
    for (const auto& piece : stage.pieces) state.add(piece);
    gf_ = Character::create(400, 130, "gf");
    gf_->scrollFactor.set(0.95, 0.95);
    gf_->x += 130;
    gf_->y += 150;
    dad_ = Character::create(100, 100, "emmi");
    flx::Point cameraStart(dad_->getGraphicMidpoint().x + 200, dad_->getGraphicMidpoint().y);
    dad_->y += 200;
    cameraStart.x += 450;
    cameraStart.y += 200;
    boyfriend_ = Boyfriend::create(770, 450, "bf");
    Stage::placeCharacters(*boyfriend_, *dad_, *gf_, cameraStart);
    state.add(gf_);
    state.add(dad_);
    state.add(boyfriend_);

    popups_ = ComboPopup::forPlay(boyfriend_->x, boyfriend_->y, nullptr);
    state.add(popups_);

    flx::Camera& camera = *flx::G::camera();
    camera.zoom = *stage.defaultCamZoom;
    camera.focusOn(cameraStart);
    // Until the pop-ups come and go at their steady rate.
    for (int i = 0; i < 4 * kFramesPerHit * kPopupRows; ++i) frame();
  }

  ~CastScene() { initStatics(harness_.engine().random()); }

  /// One frame's update: every character dances on each beat (100 BPM), and
  /// a hit shows its rating and a three-digit combo every kFramesPerHit
  /// frames, so that 20 pop-ups are alive at any time.
  void frame() {
    ++frames_;
    if (frames_ % kFramesPerBeat == 0) {
      gf_->dance();
      dad_->dance();
      boyfriend_->dance();
    }
    if (frames_ % kFramesPerHit == 0) {
      popups_->ratingPopup(ComboPopup::ratingList[static_cast<std::size_t>(frames_ % 4)]);
      popups_->comboPopup(100 + frames_ % 900);
    }
    harness_.game().step(kStep);
  }

  int livePopups() const { return popups_->length(); }

  testkit::Harness& harness() { return harness_; }

 private:
  testkit::Harness harness_;
  std::shared_ptr<Character> gf_;
  std::shared_ptr<Character> dad_;
  std::shared_ptr<Boyfriend> boyfriend_;
  std::shared_ptr<ComboPopup> popups_;
  int frames_ = 0;
};

void castUpdate(benchmark::State& state) {
  CastScene scene(testkit::Harness::Rendering::NONE);
  for (auto _ : state) scene.frame();
  state.counters["popups"] = scene.livePopups();
}

void castFrame(benchmark::State& state) {
  CastScene scene(testkit::Harness::Rendering::SOFTWARE);
  for (auto _ : state) {
    scene.frame();
    scene.harness().game().draw();
  }
  state.counters["popups"] = scene.livePopups();
}

// The scene's quads for one frame, recorded, then replayed straight into
// SDL on the same kind of software target.
void directGeometry(benchmark::State& state) {
  CastScene scene(testkit::Harness::Rendering::RECORD);
  scene.harness().recorder()->clear();
  scene.harness().game().draw();
  DirectSdlReplay replay(scene.harness().recorder()->commands());
  for (auto _ : state) replay.draw();
  state.counters["calls"] = static_cast<double>(replay.calls());
}

BENCHMARK(castUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(castFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(directGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWithSummary(argc, argv, [](const std::map<std::string, double>& m) {
    if (m.count("castFrame") && m.count("directGeometry")) {
      std::printf("frame ratio (engine update and draw / direct draw): %.3f  (target <= 1.3)\n",
                  m.at("castFrame") / m.at("directGeometry"));
    }
    if (m.count("castUpdate")) {
      std::printf("update per frame, stage, 3 characters, %d pop-ups: %.4f ms  (target <= 0.3)\n", kPopupRows * 4,
                  m.at("castUpdate"));
    }
  });
}
