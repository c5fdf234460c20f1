// The engine's own cost per step: the tween and timer managers and a group
// pass, with the headless harness and no renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "flx/core/Basic.h"
#include "flx/core/Engine.h"
#include "flx/core/State.h"
#include "flx/timer/Timer.h"
#include "flx/tween/Tween.h"
#include "testkit/Harness.h"

namespace {

class Dot : public flx::Basic {
 public:
  double x = 0;
  double alpha = 1;
  flx::TweenField tweenField(std::string_view name) override {
    if (name == "x") return flx::TweenField::of(x);
    if (name == "alpha") return flx::TweenField::of(alpha);
    return Basic::tweenField(name);
  }
  void update(double elapsed) override { x += elapsed; }
};

// A step with n ping-pong tweens of two fields each on n members.
void BM_StepWithTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testkit::Harness h;
  h.step();
  auto scene = h.engine().state();
  for (int i = 0; i < n; ++i) {
    auto dot = std::make_shared<Dot>();
    scene->add(dot);
    flx::Tween::tween(dot, {{"x", 100}, {"alpha", 0}}, 1, {.type = flx::TweenType::PINGPONG});
  }
  for (auto _ : state) h.step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepWithTweens)->Arg(100)->Arg(1000);

// A step with n running timers of a few loops per second each.
void BM_StepWithTimers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testkit::Harness h;
  h.step();
  int fired = 0;
  for (int i = 0; i < n; ++i) {
    std::make_shared<flx::Timer>(*h.engine().state())->start(0.25, [&](flx::Timer&) { ++fired; }, 0);
  }
  for (auto _ : state) h.step();
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepWithTimers)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
