/*
 * Checks that a controller attached before the engine exists is already open when the first
 * state's create() runs. A virtual SDL joystick plays the pad, and the state writes the count it
 * sees through a reference into the test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "flx/core/DefaultServices.h"
#include "flx/core/Engine.h"
#include "flx/core/Game.h"
#include "flx/core/State.h"
#include "flx/input/GamepadManager.h"
#include "platform/App.h"
#include "platform/ManualClock.h"
#include "support/GameNames.h"

namespace {

class CountsPadsOnCreate : public flx::State {
 public:
  explicit CountsPadsOnCreate(int& seen) : seen_(seen) {}
  void create() override { seen_ = flx::G::gamepads().numActiveGamepads(); }

 private:
  int& seen_;
};

}  // namespace

TEST(DefaultServices, APadPluggedInBeforeStartIsOpenWhenTheFirstStateIsCreated) {
  platform::ManualClock clock;
  platform::App app(clock, testsupport::kGameTitle);
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0) << "the application has not started SDL's game controllers: " << SDL_GetError();
  // Stays -1 if create() never runs, which tells that case from a count of 0.
  int seen = -1;
  {
    // The scope destroys game and engine before the device is detached.
    flx::Engine engine;
    flx::Engine::setCurrent(&engine);
    flx::installDefaultServices(engine);
    flx::Game game(engine, clock, [&] { return std::make_shared<CountsPadsOnCreate>(seen); });
    game.step(1.0 / 144);
  }
  SDL_JoystickDetachVirtual(device);
  EXPECT_EQ(seen, 1);
}
