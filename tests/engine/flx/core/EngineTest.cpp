/*
 * Checks how the engine makes services, hands work to the main thread and sets up a new game, and
 * that the global accessor throws without a current engine. Where a harness is used, frames
 * advance only through step().
 */
#include <gtest/gtest.h>

#include <thread>

#include "CoreProbe.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "rt/Error.h"
#include "testkit/Harness.h"

namespace {

class NeedsEngine : public flx::EngineService {
 public:
  explicit NeedsEngine(flx::Engine& engine) : engine(engine) {}
  flx::Engine& engine;
};

}  // namespace

TEST(Engine, ServicesAreMadeOnceOnFirstUse) {
  flx::Engine engine;
  EXPECT_EQ(engine.findService<coretest::ProbeService>(), nullptr);
  auto& probe = engine.service<coretest::ProbeService>();
  EXPECT_EQ(&engine.service<coretest::ProbeService>(), &probe);
  // A service whose constructor takes an engine receives the one that makes it; ProbeService takes
  // no argument, so both forms must work.
  EXPECT_EQ(&engine.service<NeedsEngine>().engine, &engine);
}

TEST(Engine, PostedWorkRunsOnTheMainThreadAtTheNextFrame) {
  testkit::Harness h;
  std::thread::id ranOn;
  std::thread worker([&] { h.engine().postToMainThread([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  // After join() reading ranOn is no race, and the default id shows that posting only queued the
  // work.
  EXPECT_EQ(ranOn, std::thread::id());
  h.step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Engine, DefaultsOfANewGame) {
  testkit::Harness h;
  EXPECT_EQ(flx::G::width(), 1280);
  EXPECT_EQ(flx::G::height(), 720);
  EXPECT_EQ(flx::G::updateFramerate(), 144);
  EXPECT_EQ(flx::G::drawFramerate(), 144);
  EXPECT_TRUE(flx::G::fixedTimestep());
  EXPECT_EQ(flx::G::maxElapsed(), 0.1);
  h.step();
  // One step advances the game by one fixed timestep.
  EXPECT_DOUBLE_EQ(flx::G::elapsed(), 1.0 / 144);
  auto state = flx::G::state();
  ASSERT_NE(state, nullptr);
  EXPECT_FALSE(state->persistentUpdate);
  EXPECT_TRUE(state->persistentDraw);
  EXPECT_EQ(state->ID, -1);
  EXPECT_TRUE(state->exists && state->alive && state->active && state->visible);
}

TEST(Engine, GWithoutAnEngineIsAnError) {
  ASSERT_EQ(flx::Engine::current(), nullptr);
  EXPECT_THROW(flx::G::engine(), rt::Error);
}
