// A state run headless for a few frames: the shape of every game test.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flx/core/EngineService.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/input/KeyCode.h"
#include "flx/timer/Timer.h"
#include "gfx/Bitmap.h"
#include "rt/Trace.h"
#include "testkit/Harness.h"

namespace {

/// Counts its steps and ticks every 0.2 s.
class TickingState : public flx::State {
 public:
  int updates = 0;
  int ticks = 0;

  void create() override {
    // The temporary shared_ptr ends with this statement, so the ticking relies on the timer being
    // held elsewhere once started. The final 0 lets it repeat instead of stopping after one tick.
    std::make_shared<flx::Timer>(*this)->start(0.2, [this](flx::Timer&) {
      ++ticks;
      TRACE("tick ", ticks);
    }, 0);
  }
  void update(double elapsed) override {
    ++updates;
    flx::State::update(elapsed);
  }
};

class KeyLog : public flx::EngineService {
 public:
  std::vector<int> pressed;
  void onEvent(const SDL_Event& event) override {
    // Stored as flx codes, so the log can be compared with flx::Key whichever way a key was sent.
    if (event.type == SDL_KEYDOWN) pressed.push_back(flx::Key::fromSdl(event.key.keysym.sym));
  }
};

}  // namespace

TEST(Harness, RunsAStateOnVirtualTime) {
  // Made outside the factory so that the test can still read its counters after the run.
  auto state = std::make_shared<TickingState>();
  testkit::Harness h([&] { return state; });
  std::vector<double> stepTimes;
  h.addStepListener([&](double elapsed) { stepTimes.push_back(elapsed); });

  h.stepFor(0.5);
  EXPECT_EQ(flx::G::state(), state);
  // Half a second at 144 steps a second is 72 steps; ticks fall at 0.2 and 0.4 s, the next would
  // be at 0.6.
  EXPECT_EQ(state->updates, 72);
  EXPECT_EQ(state->ticks, 2);
  EXPECT_TRUE(h.hasTrace("tick 2"));
  EXPECT_EQ(stepTimes.size(), 72u);
  EXPECT_DOUBLE_EQ(stepTimes.front(), 1.0 / 144);
  // The clock must not add up rounded steps: 72 times 6944 microseconds would give only 499968.
  EXPECT_EQ(h.clock().nowMicros(), 500000);
}

TEST(Harness, ScriptedKeysReachTheServicesBetweenSteps) {
  testkit::Harness h;
  // Requested before the keys are pressed, so the service is there to receive them.
  auto& keys = h.engine().service<KeyLog>();
  h.pressFlxKey(flx::Key::LEFT);
  h.pressKey(SDLK_a);
  h.step();
  EXPECT_EQ(keys.pressed, (std::vector<int>{flx::Key::LEFT, flx::Key::A}));
}

TEST(Harness, RecordsTheDrawListOrRendersPixels) {
  testkit::Harness recording(nullptr, testkit::Harness::Rendering::RECORD);
  EXPECT_NE(recording.recorder(), nullptr);

  testkit::Harness software(nullptr, testkit::Harness::Rendering::SOFTWARE);
  software.step();
  const gfx::Bitmap frame = software.renderFrame();
  EXPECT_EQ(frame.width(), 1280);
  EXPECT_EQ(frame.height(), 720);
}
