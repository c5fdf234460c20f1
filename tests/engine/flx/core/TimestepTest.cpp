#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreProbe.h"
#include "flx/core/Engine.h"
#include "flx/core/Game.h"
#include "flx/core/State.h"
#include "testkit/Harness.h"

namespace {

/// Records the elapsed time of every update it gets.
class ElapsedRecorder : public flx::State {
 public:
  std::vector<double> steps;
  void update(double elapsed) override { steps.push_back(elapsed); }
};

struct Loop {
  std::shared_ptr<ElapsedRecorder> state = std::make_shared<ElapsedRecorder>();
  testkit::Harness h{[this] { return state; }};

  /// One real frame of `micros` on the game's own clock.
  std::vector<double> frame(std::int64_t micros) {
    state->steps.clear();
    h.clock().advanceMicros(micros);
    h.game().frame();
    return state->steps;
  }
};

}  // namespace

TEST(Timestep, FixedStepsComeFromACappedAccumulator) {
  struct Case {
    int drawFramerate;
    std::int64_t frameMicros;
    std::size_t steps;
  };
  // One step is 6944.4 us at 144 steps per second. The accumulator is capped
  // at 2000/drawFramerate - 1 ms, but never below one step.
  const Case cases[] = {
      {144, 6945, 1},     // one step of real time
      {144, 6000, 0},     // not yet a whole step
      {144, 100000, 1},   // cap 12.9 ms: a slow frame is not caught up
      {60, 100000, 4},    // cap 32.3 ms
      {999, 100000, 1},   // cap below one step: still one step per frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawFramerate << " fps, " << c.frameMicros << " us");
    Loop loop;
    loop.h.engine().drawFramerate = c.drawFramerate;
    const std::vector<double> steps = loop.frame(c.frameMicros);
    ASSERT_EQ(steps.size(), c.steps);
    for (double elapsed : steps) EXPECT_DOUBLE_EQ(elapsed, 1.0 / 144);
  }
}

TEST(Timestep, FixedStepCarriesTheRemainderToTheNextFrame) {
  Loop loop;
  EXPECT_EQ(loop.frame(5000).size(), 0u);
  EXPECT_EQ(loop.frame(5000).size(), 1u);  // 10 ms: one step, 3.06 ms left
  EXPECT_EQ(loop.frame(4000).size(), 1u);  // 7.06 ms
}

TEST(Timestep, VariableStepIsTheFrameTimeCappedAtMaxElapsed) {
  Loop loop;
  loop.h.engine().fixedTimestep = false;
  EXPECT_EQ(loop.frame(16667), (std::vector<double>{0.016667}));
  EXPECT_EQ(loop.frame(250000), (std::vector<double>{0.1}));
}

TEST(Timestep, LosingFocusStopsSteppingAndRegainingItAddsNoElapsed) {
  Loop loop;
  loop.h.engine().fixedTimestep = false;
  loop.h.engine().autoPause = true;
  auto& probe = loop.h.engine().service<coretest::ProbeService>();
  loop.frame(10000);
  loop.h.setFocus(false);
  EXPECT_TRUE(loop.frame(10000).empty());
  EXPECT_FALSE(loop.h.game().frame());
  loop.h.clock().advanceMicros(5000000);
  loop.h.setFocus(true);
  EXPECT_EQ(loop.frame(20000), (std::vector<double>{0.02}));
  EXPECT_EQ(probe.focusLost, 1);
  EXPECT_EQ(probe.focusGained, 1);
}

TEST(Timestep, FocusIsIgnoredWithoutAutoPause) {
  Loop loop;
  loop.h.engine().fixedTimestep = false;
  loop.h.setFocus(false);
  EXPECT_EQ(loop.frame(10000).size(), 1u);
}
