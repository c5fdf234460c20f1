// A frame of the chart editor while a sustain is dragged, with 128 notes in
// the four drawn sections (32 each, half of them held): the pointer held
// still, so the length stays, and the pointer moving a row every frame, so
// the length changes and the grid is drawn again. Update only, no drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "ChartingState.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "config/KeyBinds.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/Keyboard.h"
#include "platform/MemorySaveStore.h"
#include "rt/Num.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

constexpr int kSections = 4;
constexpr int kNotesPerSection = 32;
constexpr double kStepMs = 100;  // 150 BPM

rt::Value busyChart() {
  rt::Value sections = rt::Value::array();
  for (int s = 0; s < kSections; ++s) {
    rt::Value entries = rt::Value::array();
    for (int n = 0; n < kNotesPerSection; ++n) {
      const double time = (s * 16 + n / 2) * kStepMs;
      entries.push(rt::Value::array({time, n % 8, n % 2 == 0 ? 2 * kStepMs : 0.0}));
    }
    sections.push(rt::Value::object({{"lengthInSteps", 16},
                                     {"mustHitSection", s % 2 == 0},
                                     {"changeBPM", false},
                                     {"bpm", 150},
                                     {"typeOfSection", 0},
                                     {"altAnim", false},
                                     {"sectionNotes", entries}}));
  }
  return rt::Value::object({{"song", "Tutorial"}, {"notes", sections}, {"bpm", 150}, {"needsVoices", true},
                            {"speed", 1}, {"player1", "bf"}, {"player2", "dad"}, {"gf", "gf"},
                            {"stage", "stage"}, {"validScore", true}});
}

class DragScene {
 public:
  DragScene() {
    initStatics(harness_.engine().random());
    flx::G::save().setStore(std::make_shared<platform::MemorySaveStore>());
    flx::G::save().bind("data");
    flx::G::keys();
    harness_.step();
    config::KeyBinds::keyCheck();
    PlayerSettings::init();
    PlayState::SONG = busyChart();
    editor_ = std::make_shared<ChartingState>();
    flx::G::switchState(editor_);
    harness_.step();
    harness_.step();
    // A note placed in the last column, three rows down, and held there.
    const flx::Point scroll = flx::G::camera()->scroll;
    x_ = rt::floorInt(7.5 * ChartingState::GRID_SIZE - scroll.x);
    y_ = rt::floorInt(3.5 * ChartingState::GRID_SIZE - scroll.y);
    harness_.moveMouse(x_, y_);
    harness_.step();
    harness_.pressMouse();
    harness_.step();
  }
  ~DragScene() { initStatics(harness_.engine().random()); }

  void holdStill() { harness_.step(); }
  /// Down a row each frame, back up to the placement after eight.
  void moveARow() {
    rows_ = (rows_ + 1) % 8;
    harness_.moveMouse(x_, y_ + rows_ * static_cast<int>(ChartingState::GRID_SIZE));
    harness_.step();
  }

 private:
  testkit::Harness harness_;
  std::shared_ptr<ChartingState> editor_;
  int x_ = 0, y_ = 0, rows_ = 0;
};

void BM_EditorDragFrameHeldStill(benchmark::State& state) {
  DragScene scene;
  for (auto _ : state) scene.holdStill();
}
BENCHMARK(BM_EditorDragFrameHeldStill)->Unit(benchmark::kMicrosecond);

void BM_EditorDragFrameMovingARow(benchmark::State& state) {
  DragScene scene;
  for (auto _ : state) scene.moveARow();
}
BENCHMARK(BM_EditorDragFrameMovingARow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
