/*
 * Drives the application loop with a manual clock, so frame timing does not depend on the machine.
 * ThreeFrames counts events and frames and asks for exit code 7 on its third frame; the tests
 * compare those counts with the result of run. The pacing arithmetic is checked separately, as a
 * static function.
 */
#include <SDL_events.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include "backend/null/NullRenderer.h"
#include "gfx/Bitmap.h"
#include "platform/App.h"
#include "platform/ManualClock.h"
#include "support/GameNames.h"

namespace {

/// Ends the application on its third frame, moving the clock on a little
/// each frame.
class ThreeFrames : public platform::GameLoop {
 public:
  ThreeFrames(platform::App& app, platform::ManualClock& clock) : app_(app), clock_(clock) {}
  int frames = 0;
  int events = 0;

  void onEvent(const SDL_Event&) override { ++events; }
  bool frame() override {
    clock_.advanceMicros(1000);
    if (++frames == 3) app_.exit(7);
    // Still true on the third frame, so the loop has to end because of exit and not because of
    // this result.
    return true;
  }
  int drawFramerate() const override { return 999; }

 private:
  platform::App& app_;
  platform::ManualClock& clock_;
};

}  // namespace

TEST(App, WaitsForTheNextFrameDeadline) {
  struct Case {
    std::int64_t now;
    int framerate;
    std::int64_t wait;
  };
  // With the frame starting at 0 and 144 fps, the deadline is 1000000 / 144 = 6944 us. At 2000 us,
  // 4944 remain; at 9000 the deadline has passed, and the wait is 0 rather than negative.
  const Case cases[] = {
      {2000, 144, 4944},  // 1/144 s is 6944 us
      {9000, 144, 0},     // late: no wait
      {0, 999, 0},        // uncapped
      {0, 60, 16666},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::App::waitMicros(0, c.now, c.framerate), c.wait) << c.framerate;
  }
}

TEST(App, RunsFramesAndListenersUntilExit) {
  platform::ManualClock clock;
  platform::App app(clock, testsupport::kGameTitle);
  ThreeFrames loop(app, clock);
  int listened = 0;
  app.addFrameListener([&] { ++listened; });
  EXPECT_EQ(app.run(loop), 7);
  EXPECT_EQ(loop.frames, 3);
  // Listeners also run on the frame that asks for the exit, otherwise this would be 2.
  EXPECT_EQ(listened, 3);
}

TEST(App, EndsOnAQuitEvent) {
  platform::ManualClock clock;
  platform::App app(clock, testsupport::kGameTitle);
  ThreeFrames loop(app, clock);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before run, so the quit must be handled ahead of the first frame. The result is then 0,
  // not the loop's 7.
  SDL_PushEvent(&quit);
  EXPECT_EQ(app.run(loop), 0);
  EXPECT_EQ(loop.frames, 0);
}

TEST(App, PaintsNothingOnAVideoDriverWithoutADisplay) {
  platform::ManualClock clock;
  platform::App app(clock, testsupport::kGameTitle);
  // The tests run on SDL's dummy video driver, as a headless game does.
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
  auto* blank = dynamic_cast<backend::NullRenderer*>(&app.renderer());
  ASSERT_NE(blank, nullptr);
  const gfx::Bitmap pixels(4, 4, 0xFF336699);
  // Textures are still handed out without a display, so code that loads images gets a non-null
  // result.
  EXPECT_NE(blank->createTexture(pixels), nullptr);
  blank->beginFrame(0xFF000000);
  blank->fillRect({0, 0, 4, 4}, 0xFFFFFFFF, gfx::BlendMode::NORMAL);
  blank->endFrame();
  EXPECT_TRUE(blank->commands().empty()) << "a stand-in for a display keeps no frames";
}
