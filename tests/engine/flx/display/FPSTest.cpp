#include "flx/display/FPS.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "flx/core/G.h"
#include "platform/ManualClock.h"
#include "testkit/Harness.h"

namespace {

TEST(FPS, AHiddenCounterCountsTheFramesDrawnInTheLastSecond) {
  testkit::Harness h;
  platform::ManualClock clock;
  auto fps = std::make_shared<flx::FPS>(clock, 10, 3, 0xFFFFFF);
  fps->visible = false;
  flx::G::displayList().addChildBelowMouse(fps);
  const auto drawFrames = [&](int frames, std::int64_t everyMicros) {
    for (int i = 0; i < frames; ++i) {
      clock.advanceMicros(everyMicros);
      h.step();
    }
  };
  EXPECT_EQ(fps->currentFPS(), 0);
  drawFrames(1, 10'000);
  EXPECT_EQ(fps->currentFPS(), 1);
  // At 100 frames a second; the frame exactly a second old has left.
  drawFrames(249, 10'000);
  EXPECT_EQ(fps->currentFPS(), 100);
  // At 40 a second: after half a second, half of the faster frames remain.
  drawFrames(20, 25'000);
  EXPECT_EQ(fps->currentFPS(), 20 + 50);
  drawFrames(20, 25'000);
  EXPECT_EQ(fps->currentFPS(), 40);
}

}  // namespace
