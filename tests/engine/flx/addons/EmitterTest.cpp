/*
 * Checks how an emitter launches particles from a fixed pool, how streams and explosions count
 * them, and how a particle changes over its life. The fixture seeds the random generator and
 * builds emitters of a given pool size, which the tests launch by hand or through start() and
 * update().
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flx/addons/Emitter.h"
#include "flx/addons/GridOverlay.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "testkit/Harness.h"

namespace {

using flx::Emitter;
using flx::Particle;

class EmitterTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  void SetUp() override {
    harness.step();
    // A fixed seed gives the same draws on each run, so the checks on random values cannot pass
    // one time and fail the next.
    flx::G::random().setInitialSeed(12345);
  }

  // The launch area runs from x 100 to 150 at y 200, since the width is set and the height is left
  // alone. The particles are 4 × 4 pixels.
  std::shared_ptr<Emitter> emitterOf(int particles) {
    auto emitter = std::make_shared<Emitter>(100, 200);
    emitter->width = 50;
    emitter->loadParticles(flx::GridOverlay::createGrid(2, 2, 4, 4), particles);
    return emitter;
  }
};

TEST_F(EmitterTest, ReusesItsParticlesInTurnOldestFirst) {
  auto emitter = emitterOf(3);
  EXPECT_EQ(emitter->countLiving(), 0) << "loaded particles wait dead until launched";
  std::vector<std::shared_ptr<Particle>> launched;
  for (int i = 0; i < 5; ++i) launched.push_back(emitter->emitParticle());
  // Five launches from three particles take members 0, 1, 2, 0, 1. Pointers are compared, so an
  // equal copy would not pass.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(launched[static_cast<std::size_t>(i)], emitter->members[static_cast<std::size_t>(i % 3)])
        << "launch " << i << " reuses particle " << i % 3 << " even though it still flies";
  }
  EXPECT_EQ(emitter->length(), 3);
}

TEST_F(EmitterTest, StreamsAtItsFrequencyAndExplodesAtOnce) {
  struct Case {
    bool explode;
    double frequency;
    // For a stream, 0 means no limit; for an explosion, it means the whole pool, here 6.
    int quantity;
    // Time left over carries across updates: three steps of 0.05 add up to 0.15, past one launch
    // at 0.1 but short of the next.
    std::vector<double> steps;
    int living;
    bool stillEmitting;
  };
  const std::vector<Case> cases = {
      {false, 0.1, 0, {0.35}, 3, true},           // launches at 0.1, 0.2 and 0.3
      {false, 0.1, 0, {0.05, 0.05, 0.05}, 1, true},
      {false, 0.1, 2, {0.35}, 2, false},          // a counted stream stops
      {true, 0.1, 4, {0.01}, 4, false},
      {true, 0.1, 0, {0.01}, 6, false},           // 0: every particle
  };
  for (const Case& c : cases) {
    auto emitter = emitterOf(6);
    emitter->start(c.explode, c.frequency, c.quantity);
    for (double step : c.steps) emitter->update(step);
    EXPECT_EQ(emitter->countLiving(), c.living) << "explode " << c.explode << " quantity " << c.quantity;
    EXPECT_EQ(emitter->emitting, c.stillEmitting);
  }
}

TEST_F(EmitterTest, ParticlesDrawTheirRangesAndLiveTheirLifespan) {
  auto emitter = emitterOf(2);
  // The first four numbers bound the launch velocity, with y between -150 and -750; the last four
  // bound the velocity at the end of life.
  emitter->velocity.set(-50, -150, 50, -750, -100, 0, 100, -100);
  emitter->scale.set(0.75, 0.75, 3, 3, 0.75, 0.75, 1.5, 1.5);
  emitter->drag.set(0, 0, 0, 0, 5, 5, 10, 10);
  emitter->lifespan.set(3, 5);
  auto particle = emitter->emitParticle();

  EXPECT_GE(particle->lifespan, 3);
  EXPECT_LE(particle->lifespan, 5);
  // The particle is centred on its launch point, so half its size is added back before comparing.
  EXPECT_GE(particle->x + particle->width / 2, 100);
  EXPECT_LE(particle->x + particle->width / 2, 150);
  EXPECT_EQ(particle->y + particle->height / 2, 200) << "a zero-height emitter";
  EXPECT_GE(particle->velocity.y, -750);
  EXPECT_LE(particle->velocity.y, -150);
  EXPECT_NE(particle->scale.x, particle->scale.y) << "x and y are drawn on their own";
  // The drag range starts at 0 and ends between 5 and 10, so it is zero at launch and positive by
  // mid-life.
  EXPECT_EQ(particle->drag, flx::Point(0, 0));

  // Halfway through its life the velocity has moved halfway to its end.
  const flx::PointRange range = particle->velocityRange;
  const double life = particle->lifespan;
  // Keeps the particle's own motion out of the velocity check below.
  particle->moves = false;
  particle->update(life / 2);
  EXPECT_NEAR(particle->velocity.y, (range.start.y + range.end.y) / 2, 1e-9);
  EXPECT_GT(particle->drag.x, 0);
  // The two halves add up to exactly the lifespan: reaching it is enough to die.
  particle->update(life / 2);
  EXPECT_FALSE(particle->alive) << "dead at the end of its lifespan";

  emitter->keepScaleRatio = true;
  // The flag is read at launch, so it is set before this particle is emitted.
  auto kept = emitter->emitParticle();
  EXPECT_EQ(kept->scale.x, kept->scale.y);
}

}  // namespace
