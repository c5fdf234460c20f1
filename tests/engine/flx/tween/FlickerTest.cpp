/*
 * Runs flickers on a plain flx::Basic in a harness and checks its visibility, its completion
 * callback and whether it still counts as flickering. Where exact times matter, update() pushes
 * elapsed time straight into the engine's timers, without whole frames; the state-switch test
 * steps the harness instead. Callbacks count into locals by reference and belong to an owner whose
 * end stops the flicker.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "flx/core/Basic.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/tween/Flicker.h"
#include "rt/Error.h"
#include "support/TraceCapture.h"
#include "testkit/Harness.h"

using flx::Flicker;

namespace {

class FlickerTest : public testing::Test {
 protected:
  testkit::Harness h;
  std::shared_ptr<flx::Basic> object = std::make_shared<flx::Basic>();
  void update(double elapsed) { h.engine().timers().update(elapsed); }
};

}  // namespace

TEST_F(FlickerTest, TogglesEachIntervalAndEndsWithTheEndVisibility) {
  int completions = 0;
  Flicker::flicker(object, 0.5, 0.125, false, true, [&](Flicker&) { ++completions; }, object.get());
  update(0.125);
  EXPECT_FALSE(object->visible);
  // 0.25 holds two intervals, so visibility turns true and back to false within this one update.
  update(0.25);
  EXPECT_FALSE(object->visible);
  EXPECT_TRUE(Flicker::isFlickering(object));
  update(0.125);
  EXPECT_FALSE(object->visible);  // the end visibility, not the fourth toggle
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Flicker::isFlickering(object));
}

TEST_F(FlickerTest, ADurationOfNoWholeLoopFlickersOnce) {
  const struct {
    double duration;
    bool traced;
  } cases[] = {
      {0, false},
      {0.05, false},  // shorter than the interval
      {std::numeric_limits<double>::quiet_NaN(), true},
      {-1, true},
      {1e300, true},  // more loops than an Int holds
  };
  // 0.05 / 0.1 is less than one loop and 1e300 / 0.1 overflows an Int; both still flicker once,
  // but only the second is traced.
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    auto target = std::make_shared<flx::Basic>();
    int completions = 0;
    Flicker::flicker(target, c.duration, 0.1, true, true, [&](Flicker&) { ++completions; }, target.get());
    update(0.1);
    EXPECT_EQ(completions, 1) << c.duration;
    EXPECT_TRUE(target->visible) << c.duration;
    EXPECT_FALSE(Flicker::isFlickering(target)) << c.duration;
    EXPECT_EQ(traces.has({"flicker", "counts no loops"}), c.traced) << c.duration << "\n" << traces.all();
  }
}

TEST_F(FlickerTest, WithoutForceRestartARunningFlickerIsKept) {
  auto first = Flicker::flicker(object, 1, 0.1);
  // Without the force flag the running flicker is returned and the new times are dropped; with it
  // the old one is replaced, so one timer remains.
  EXPECT_EQ(Flicker::flicker(object, 5, 0.5, true, false), first);
  EXPECT_NE(Flicker::flicker(object, 5, 0.5, true, true), first);
  EXPECT_EQ(h.engine().timers().size(), 1u);
}

TEST_F(FlickerTest, EndsAtAStateSwitch) {
  int completions = 0;
  Flicker::flicker(object, 1, 0.1, true, true, [&](Flicker&) { ++completions; }, object.get());
  h.step();
  flx::G::switchState(std::make_shared<flx::State>());
  h.step();
  EXPECT_FALSE(Flicker::isFlickering(object));
  h.stepFor(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(FlickerTest, ACallbackNeedsItsOwnerAndEndsWithIt) {
  EXPECT_THROW(Flicker::flicker(object, 1, 0.1, true, true, [](Flicker&) {}), rt::Error);
  auto owner = std::make_shared<flx::Basic>();
  int completions = 0;
  Flicker::flicker(object, 1, 0.1, true, true, [&](Flicker&) { ++completions; }, owner.get());
  update(0.1);
  owner->destroy();
  // No update runs between destroy() and this check: the owner's end stops the flicker at once.
  EXPECT_FALSE(Flicker::isFlickering(object));
  update(2);
  EXPECT_EQ(completions, 0);
}
