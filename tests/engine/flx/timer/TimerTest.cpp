/*
 * Checks timers by stepping the engine's timer manager by exact amounts and recording each
 * callback. Starting a timer puts it in the manager, which updates it until its loops run out, it
 * is cancelled, or its owner goes away. The later tests change timers, callbacks and owners from
 * inside a callback or while the manager is dropping a timer, where order and lifetime matter
 * most.
 */
#include <gtest/gtest.h>

#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/Engine.h"
#include "flx/timer/Timer.h"
#include "testkit/Harness.h"

using flx::Timer;

namespace {

class TimerTest : public testing::Test {
 protected:
  testkit::Harness h;
  // Declared after the harness and therefore destroyed before it, so the owner goes while the
  // engine still exists.
  std::shared_ptr<flx::Basic> owner = std::make_shared<flx::Basic>();
  void update(double elapsed) { h.engine().timers().update(elapsed); }
  // Each callback writes the timer's loop count through the pointer, so the vector must outlive
  // every update the timer still gets.
  std::shared_ptr<Timer> start(double time, int loops, std::vector<int>* calls) {
    return std::make_shared<Timer>(*owner)->start(
        time, [calls](Timer& t) { calls->push_back(t.elapsedLoops()); }, loops);
  }
};

}  // namespace

TEST_F(TimerTest, EveryCompletedLoopCallsBackOnce) {
  struct Case {
    double time;
    int loops;
    double elapsed;
    std::vector<int> calls;
    bool finished;
  };
  // A step of 0.35 passes the ends at 0.1, 0.2 and 0.3. A loop of length 0 uses up no time, so
  // without the limit of one per step an endless timer would never leave the update.
  const Case cases[] = {
      {0.1, 3, 0.35, {1, 2, 3}, true},  // three loops in one step: three callbacks
      {0.1, 0, 0.25, {1, 2}, false},    // 0 loops runs for ever
      {0.5, 1, 0.25, {}, false},
      {0, 0, 0.01, {1}, false},         // a zero-length loop: one per step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " s x " << c.loops << ", step " << c.elapsed);
    std::vector<int> calls;
    auto timer = start(c.time, c.loops, &calls);
    update(c.elapsed);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(timer->finished, c.finished);
    EXPECT_EQ(h.engine().timers().size(), c.finished ? 0u : 1u);
    // Unfinished timers would otherwise run on into the next case, spoil its size check and write
    // to a vector that is gone.
    h.engine().timers().clear();
  }
}

TEST_F(TimerTest, AFinishedTimerHasLeftTheManagerWhenItsCallbackRuns) {
  // 99 cannot be the real size, so a 0 afterwards also proves that the callback ran.
  std::size_t managed = 99;
  std::make_shared<Timer>(*owner)->start(0.1, [&](Timer&) { managed = h.engine().timers().size(); });
  update(0.1);
  EXPECT_EQ(managed, 0u);
}

TEST_F(TimerTest, TimeIsReadAgainAfterEachCallback) {
  std::vector<int> calls;
  std::make_shared<Timer>(*owner)->start(0.1, [&](Timer& t) {
    calls.push_back(t.elapsedLoops());
    t.time = 0.2;
  }, 0);
  // The first loop leaves 0.25, the second takes 0.2 of it, and the remaining 0.05 is too short
  // for a third.
  update(0.35);  // 0.1 s, then 0.2 s loops: two, not three
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, PausingKeepsProgressAndActiveNeverStartsANewTimer) {
  std::vector<int> calls;
  auto timer = start(1, 1, &calls);
  update(0.6);
  timer->active = false;
  // Five seconds while inactive must add nothing to the 0.6 already run, so 0.4 is still to go.
  update(5);
  EXPECT_TRUE(calls.empty());
  EXPECT_NEAR(timer->timeLeft(), 0.4, 1e-12);
  timer->active = true;
  update(0.4);
  EXPECT_EQ(calls, (std::vector<int>{1}));

  auto never = std::make_shared<Timer>(*owner);
  // This timer was never started, so making it active must not put it in the manager.
  never->active = true;
  EXPECT_EQ(h.engine().timers().size(), 0u);
}

TEST_F(TimerTest, CancelStopsWithoutCallback) {
  std::vector<int> calls;
  auto timer = start(0.1, 0, &calls);
  timer->cancel();
  update(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(timer->finished);
  EXPECT_EQ(h.engine().timers().size(), 0u);
}

TEST_F(TimerTest, EveryLoopCallsTheSameCallbackSoWhatItKeepsCarriesOn) {
  std::vector<int> counts;
  // The count lives inside the lambda, so running a fresh copy for each loop would record 0 every
  // time. The second update completes two loops in one step.
  auto timer = std::make_shared<Timer>(*owner)->start(
      0.1, [&counts, count = 0](Timer&) mutable { counts.push_back(count++); }, 3);
  update(0.1);
  update(0.25);
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
}

TEST_F(TimerTest, ACallbackThatReplacesItselfOrRestartsTheTimerKeepsWhatItSet) {
  std::vector<std::string> calls;
  struct Case {
    const char* name;
    std::function<void(Timer&)> change;
    std::vector<std::string> calls;  // over three steps of one loop each
  };
  const Timer::Callback other = [&](Timer&) { calls.push_back("other"); };
  const Case cases[] = {
      {"set", [&](Timer& t) { t.onComplete = other; }, {"first", "other", "other"}},
      {"restarted with another", [&](Timer& t) { t.start(0.1, other, 0); }, {"first", "other", "other"}},
      {"restarted with none", [&](Timer& t) { t.start(0.1, nullptr, 0); }, {"first"}},
      // A reset keeps the running callback, and with it its count.
      {"reset", [](Timer& t) { t.reset(); }, {"first", "again 1", "again 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    std::make_shared<Timer>(*owner)->start(0.1, [&, change = c.change, count = 0](Timer& t) mutable {
      calls.push_back(count == 0 ? "first" : "again " + std::to_string(count));
      // The count is raised before change(t) runs, so after a reset the same lambda goes on with
      // "again 1".
      if (count++ == 0) change(t);
    }, 0);
    for (int i = 0; i < 3; ++i) update(0.1);
    EXPECT_EQ(calls, c.calls);
    h.engine().timers().clear();
  }
}

TEST_F(TimerTest, TimersStartedInACallbackRunFromTheNextStep) {
  std::vector<int> inner;
  // The inner timer has length 0 and would complete at once if the running update still reached
  // it.
  std::make_shared<Timer>(*owner)->start(0.1, [&](Timer&) { start(0, 1, &inner); });
  update(0.1);
  EXPECT_TRUE(inner.empty());
  update(0.1);
  EXPECT_EQ(inner, (std::vector<int>{1}));
}

TEST_F(TimerTest, NegativeOrNanTimeRunsAsZeroWithATrace) {
  for (double time : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
    std::vector<int> calls;
    auto timer = start(time, 2, &calls);
    EXPECT_EQ(timer->time, 0);
    update(0.01);
    // Two loops were asked for, but at length 0 a single step completes just one.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    h.engine().timers().clear();
  }
  EXPECT_TRUE(h.hasTrace("timer time"));
}

TEST_F(TimerTest, ATimerStopsWithoutCallbackOnceItsOwnerIsDestroyedOrReleased) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "released");
    // Each pass needs a new owner, as the one before was destroyed or let go.
    owner = std::make_shared<flx::Basic>();
    std::vector<int> calls;
    auto timer = start(0.1, 0, &calls);
    update(0.1);
    if (destroy) {
      owner->destroy();
    } else {
      owner = nullptr;
    }
    // Long enough for ten more loops, so a timer that was still running would show in calls.
    update(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(h.engine().timers().size(), 0u);
  }
}

TEST_F(TimerTest, TheOwnerIsHeldWhileItsCallbackRuns) {
  auto counted = std::make_shared<flx::Basic>();
  flx::Basic* raw = counted.get();
  std::make_shared<Timer>(*counted)->start(0.1, [&](Timer&) {
    counted = nullptr;  // the last reference outside the engine
    // This write would touch freed memory if the engine did not keep the owner alive until the
    // callback returns.
    raw->ID = 7;
  });
  update(0.1);
  EXPECT_EQ(counted, nullptr);
}

TEST_F(TimerTest, AnOwnerOutsideASharedPointerStopsItsTimersWhenItGoes) {
  std::vector<int> calls;
  {
    // An object on the stack has no shared pointer to watch, so the end of this block alone has to
    // stop the timer.
    flx::Basic local;
    std::make_shared<Timer>(local)->start(0.1, [&](Timer& t) { calls.push_back(t.elapsedLoops()); }, 0);
    update(0.1);
  }
  update(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(h.engine().timers().size(), 0u);
}

TEST_F(TimerTest, DroppingATimerThatHoldsAnOwnerStopsThatOwnersTimersToo) {
  // Freeing the first timer's callback frees `held`, which stops its own
  // timer in the middle of the manager's work.
  for (const bool clear : {true, false}) {
    SCOPED_TRACE(clear ? "clear" : "owner destroyed");
    auto other = std::make_shared<flx::Basic>();
    auto held = std::make_shared<flx::Basic>();
    std::vector<int> calls;
    std::make_shared<Timer>(*other)->start(1, [held](Timer&) {}, 0);
    std::make_shared<Timer>(*held)->start(1, [&calls](Timer&) { calls.push_back(0); }, 0);
    start(1, 0, &calls);
    // From here on, the capture in the first timer's callback is the last reference to held.
    held = nullptr;
    if (clear) {
      h.engine().timers().clear();
    } else {
      other->destroy();
    }
    // Destroying other removes its timer and, through held, the second one, leaving only the
    // fixture owner's. The 1 recorded below is that timer's first loop; a 0 would mean that held's
    // timer still ran.
    EXPECT_EQ(h.engine().timers().size(), clear ? 0u : 1u);
    update(1);
    EXPECT_EQ(calls, clear ? std::vector<int>{} : std::vector<int>{1});
    h.engine().timers().clear();
  }
}
