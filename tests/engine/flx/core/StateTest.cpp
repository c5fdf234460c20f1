/*
 * Pins down when state switches and sub-state openings and closings take effect within a frame. A
 * test gives the harness a factory for the first state, makes a request from outside or from an
 * update, timer or create hook, and then steps the engine. The probe states, sub-states and
 * service append to one Log, so its contents show the order of calls across all of them. Logs are
 * cleared just before the step under study, which keeps set-up entries out of the expected lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreProbe.h"
#include "flx/core/G.h"
#include "flx/core/SubState.h"
#include "flx/timer/Timer.h"
#include "flx/tween/Tween.h"
#include "testkit/Harness.h"

using coretest::Log;
using coretest::ProbeService;
using coretest::ProbeState;
using coretest::ProbeSubState;

namespace {

class FreshState : public ProbeState {
 public:
  // The counter lives in the test and is shared by reference, so it also counts the instance made
  // by the harness factory, not just those from makeFresh.
  FreshState(Log& log, int& made) : ProbeState("fresh", log), log_(log), made_(made) { ++made_; }
  std::shared_ptr<flx::State> makeFresh() override {
    return std::make_shared<FreshState>(log_, made_);
  }

 private:
  Log& log_;
  int& made_;
};

class RefusingState : public ProbeState {
 public:
  using ProbeState::ProbeState;
  // Returning false vetoes the switch while it is being requested, so no request is left pending.
  bool switchTo(const std::shared_ptr<flx::State>&) override { return false; }
};

/// Asks for each of `next` in turn from its create.
class LeavingState : public ProbeState {
 public:
  LeavingState(Log& log, std::vector<std::shared_ptr<flx::State>> next)
      : ProbeState("leaving", log), next_(std::move(next)) {}
  void create() override {
    ProbeState::create();
    // Every request replaces the one before it, so only the last state in the list is entered.
    for (const auto& state : next_) flx::G::switchState(state);
    // Dropping the references leaves a skipped state without an owner here, which lets a test see
    // it expire.
    next_.clear();
  }

 private:
  std::vector<std::shared_ptr<flx::State>> next_;
};

/// Starts a timer and a tween that call back into it, as a pause or game-over
/// screen does; the callbacks read its fields, so a call into a freed screen
/// shows under the address sanitizer.
class TimedSubState : public flx::SubState {
 public:
  explicit TimedSubState(Log& log) : log_(log) {}
  void create() override {
    // The shared pointer made here is a temporary, so the running timer has to be kept alive by
    // the engine's timer list; the owner passed in ties it to this sub-state.
    std::make_shared<flx::Timer>(*this)->start(0.5, [this](flx::Timer&) { log_.push_back(name_ + ".timer"); });
    flx::Tween::num(0, 1, 0.5, {.owner = this, .onComplete = [this](flx::Tween&) { log_.push_back(name_ + ".tween"); }},
                    [this](double) { ++values_; });
  }

 private:
  Log& log_;
  std::string name_ = "sub";
  int values_ = 0;
};

}  // namespace

TEST(StateSwitch, FrameRunsInputSoundTimersTweensStateCamerasThenDraws) {
  Log log;
  testkit::Harness h([&] { return std::make_shared<ProbeState>("a", log); });
  h.engine().service<ProbeService>().log = &log;
  // The first step creates the state; clearing the log afterwards leaves just the entries of one
  // ordinary frame.
  h.step();
  log.clear();
  // A delay of 0 makes the timer fire in the very next step, which places its entry in the frame
  // being checked.
  std::make_shared<flx::Timer>(*h.engine().state())->start(0, [&](flx::Timer&) { log.push_back("timer"); });
  flx::Tween::num(0, 1, 1, {.owner = h.engine().state().get()}, [&](double) { log.push_back("tween"); });
  h.step();
  EXPECT_EQ(log, (Log{"beginStep", "updateSound", "timer", "tween", "a.update", "afterStateUpdate",
                      "beginDraw", "a.draw", "endDraw"}));
}

TEST(StateSwitch, TakenAtTheNextFrameLastRequestWinsAndCodeAfterItRuns) {
  Log log;
  std::weak_ptr<flx::State> skipped;
  bool codeAfterRequestRan = false;
  auto first = std::make_shared<ProbeState>("a", log);
  testkit::Harness h([&] { return first; });
  h.step();
  first->onUpdate = [&] {
    auto never = std::make_shared<ProbeState>("never", log);
    // The weak pointer lets the test prove that the replaced request is released, not merely left
    // unentered.
    skipped = never;
    flx::G::switchState(never);
    flx::G::switchState(std::make_shared<ProbeState>("b", log));
    codeAfterRequestRan = true;
    // The hook removes itself so that the request is made in one update only.
    first->onUpdate = nullptr;
  };
  // Both would run far longer than the two steps below, so the empty lists at the end come from
  // the switch and not from their finishing.
  std::make_shared<flx::Timer>(*first)->start(10);
  flx::Tween::num(0, 1, 10);
  log.clear();

  h.step();
  EXPECT_TRUE(codeAfterRequestRan);
  EXPECT_EQ(log, (Log{"a.update", "a.draw"}));  // the old state finishes its frame

  log.clear();
  h.step();
  EXPECT_EQ(log, (Log{"a.destroy", "b.create", "b.update", "b.draw"}));
  EXPECT_TRUE(skipped.expired());
  EXPECT_EQ(h.engine().timers().size(), 0u);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST(StateSwitch, ASwitchAskedForInCreateIsTakenBeforeTheFirstUpdateAndTheLastRequestWins) {
  Log log;
  auto never = std::make_shared<ProbeState>("never", log);
  std::weak_ptr<flx::State> skipped = never;
  // Moving the pointer into the list, and the list into the state, leaves no reference in the test
  // that would keep the skipped state from expiring.
  std::vector<std::shared_ptr<flx::State>> next{std::move(never), std::make_shared<ProbeState>("b", log)};
  testkit::Harness h([&] { return std::make_shared<LeavingState>(log, std::move(next)); });
  h.step();
  EXPECT_EQ(log, (Log{"leaving.create", "leaving.destroy", "b.create", "b.update", "b.draw"}));
  EXPECT_TRUE(skipped.expired());

  // The same after a switch made in an update.
  log.clear();
  flx::G::switchState(std::make_shared<LeavingState>(
      log, std::vector<std::shared_ptr<flx::State>>{std::make_shared<ProbeState>("c", log)}));
  h.step();
  EXPECT_EQ(log, (Log{"b.destroy", "leaving.create", "leaving.destroy", "c.create", "c.update", "c.draw"}));
}

TEST(StateSwitch, ServicesResetBeforeTheOldStateIsDestroyed) {
  Log log;
  testkit::Harness h([&] { return std::make_shared<ProbeState>("a", log); });
  h.engine().service<ProbeService>().log = &log;
  h.step();
  flx::G::switchState(std::make_shared<ProbeState>("b", log));
  log.clear();
  h.step();
  // The entries are read by index below, so a short log has to stop the test first.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ((Log{log[0], log[1], log[2]}), (Log{"onStateSwitch", "a.destroy", "b.create"}));
}

TEST(StateSwitch, RefusedBySwitchTo) {
  Log log;
  testkit::Harness h([&] { return std::make_shared<RefusingState>("a", log); });
  h.step();
  flx::G::switchState(std::make_shared<ProbeState>("b", log));
  // No step is needed before this check, since the refusal is settled inside switchState.
  EXPECT_FALSE(h.engine().switchRequested());
}

TEST(StateSwitch, ResetStateEntersANewInstanceOfTheRunningClass) {
  Log log;
  int made = 0;
  testkit::Harness h([&] { return std::make_shared<FreshState>(log, made); });
  h.step();
  // Holding the old state keeps it readable after the switch. It also keeps its address from being
  // reused, so the comparison of pointers below is meaningful.
  auto before = h.engine().state();
  flx::G::resetState();
  h.step();
  // One instance came from the harness factory and one from makeFresh.
  EXPECT_EQ(made, 2);
  EXPECT_NE(h.engine().state(), before);
  EXPECT_TRUE(before->destroyed());
}

TEST(StateSwitch, ResetStateOfAStateThatCannotMakeItselfTraces) {
  Log log;
  testkit::Harness h([&] { return std::make_shared<ProbeState>("a", log); });
  h.step();
  flx::G::resetState();
  EXPECT_FALSE(h.engine().switchRequested());
  EXPECT_TRUE(h.hasTrace("cannot make a new instance"));
}

TEST(SubState, PersistenceFlagsGateTheParent) {
  struct Case {
    bool persistentUpdate;
    bool persistentDraw;
    Log openFrame;   // the step in which the parent asks for the sub-state
    Log nextFrame;
    // Counted over both steps: input is reset once when the parent stops updating under the
    // sub-state, and not at all when it goes on updating.
    int inputResets;
  };
  // The parent's update shows in every opening frame, because the request comes from that update;
  // persistentUpdate matters from the next frame on. persistentDraw already decides in the opening
  // frame whether "p.draw" appears, because the sub-state is open by the time that frame is drawn.
  const Case cases[] = {
      {false, true, {"p.update", "s.create", "open", "s.update", "p.draw", "s.draw"},
       {"s.update", "p.draw", "s.draw"}, 1},
      {false, false, {"p.update", "s.create", "open", "s.update", "s.draw"},
       {"s.update", "s.draw"}, 1},
      {true, true, {"p.update", "s.create", "open", "s.update", "p.draw", "s.draw"},
       {"p.update", "s.update", "p.draw", "s.draw"}, 0},
      {true, false, {"p.update", "s.create", "open", "s.update", "s.draw"},
       {"p.update", "s.update", "s.draw"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "persistentUpdate " << c.persistentUpdate
                                    << " persistentDraw " << c.persistentDraw);
    Log log;
    auto parent = std::make_shared<ProbeState>("p", log);
    parent->persistentUpdate = c.persistentUpdate;
    parent->persistentDraw = c.persistentDraw;
    testkit::Harness h([&] { return parent; });
    ProbeService& probe = h.engine().service<ProbeService>();
    h.step();
    auto sub = std::make_shared<ProbeSubState>("s", log);
    // The callback's place in the log shows that it runs after the sub-state's create and before
    // its first update.
    sub->openCallback = [&] { log.push_back("open"); };
    parent->onUpdate = [&] {
      parent->openSubState(sub);
      parent->onUpdate = nullptr;
    };
    log.clear();
    h.step();
    EXPECT_EQ(log, c.openFrame);
    log.clear();
    h.step();
    EXPECT_EQ(log, c.nextFrame);
    EXPECT_EQ(probe.subStateResets, c.inputResets);
  }
}

// A parent that does not update under its sub-state runs again in the first
// step after the close is asked for, wherever it is asked for; the closing
// sub-state is drawn until then. A close asked for in the parent's own update
// and an opening keep their place after the parent's update slot.
TEST(SubState, TheParentRunsInTheFirstStepAfterACloseIsAskedFor) {
  enum class Asker { SUB_STATE_UPDATE, TIMER, PARENT_UPDATE };
  struct Case {
    const char* what;
    Asker asker;
    bool persistentUpdate;
    Log askingStep;
    Log nextStep;
  };
  // A timer runs ahead of the state's update, so its close is carried out in the same step and the
  // parent runs at once. A close from the sub-state's update comes too late for that: the
  // sub-state is still drawn, and the next step begins with the close. A persistent parent asks
  // during its own update, and the close follows directly after it.
  const Case cases[] = {
      {"the sub-state's update", Asker::SUB_STATE_UPDATE, false, {"s.update", "p.draw", "s.draw"},
       {"closed", "s.destroy", "p.update", "p.draw"}},
      {"a timer", Asker::TIMER, false, {"closed", "s.destroy", "p.update", "p.draw"}, {"p.update", "p.draw"}},
      {"the persistent parent's update", Asker::PARENT_UPDATE, true, {"p.update", "closed", "s.destroy", "p.draw"},
       {"p.update", "p.draw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    auto parent = std::make_shared<ProbeState>("p", log);
    parent->persistentUpdate = c.persistentUpdate;
    testkit::Harness h([&] { return parent; });
    h.step();
    auto sub = std::make_shared<ProbeSubState>("s", log);
    sub->closeCallback = [&] { log.push_back("closed"); };
    parent->openSubState(sub);
    // The sub-state has to be open before the asker is installed, so that the next step contains
    // nothing but the close.
    h.step();
    switch (c.asker) {
      case Asker::SUB_STATE_UPDATE:
        sub->onUpdate = [&] { sub->close(); };
        break;
      case Asker::TIMER:
        std::make_shared<flx::Timer>(*parent)->start(0, [&](flx::Timer&) { sub->close(); });
        break;
      case Asker::PARENT_UPDATE:
        parent->onUpdate = [&] {
          parent->closeSubState();
          parent->onUpdate = nullptr;
        };
        break;
    }
    log.clear();
    h.step();
    EXPECT_EQ(log, c.askingStep);
    log.clear();
    h.step();
    EXPECT_EQ(log, c.nextStep);
    EXPECT_EQ(parent->subState(), nullptr);
  }

  // An opening asked for by a timer still waits for the parent's update.
  Log log;
  auto parent = std::make_shared<ProbeState>("p", log);
  testkit::Harness h([&] { return parent; });
  h.step();
  std::make_shared<flx::Timer>(*parent)->start(
      0, [&](flx::Timer&) { parent->openSubState(std::make_shared<ProbeSubState>("s", log)); });
  log.clear();
  h.step();
  EXPECT_EQ(log, (Log{"p.update", "s.create", "s.update", "p.draw", "s.draw"}));
}

TEST(SubState, ReplacingAnOpenSubStateClosesTheOldOneFirst) {
  Log log;
  auto parent = std::make_shared<ProbeState>("p", log);
  // With a persistent parent, "p.update" is logged first, which shows that the replacement happens
  // after the parent's update slot.
  parent->persistentUpdate = true;
  testkit::Harness h([&] { return parent; });
  h.step();
  auto first = std::make_shared<ProbeSubState>("s1", log);
  first->closeCallback = [&] { log.push_back("s1.closed"); };
  parent->openSubState(first);
  h.step();
  parent->openSubState(std::make_shared<ProbeSubState>("s2", log));
  log.clear();
  h.step();
  EXPECT_EQ(log, (Log{"p.update", "s1.closed", "s1.destroy", "s2.create", "s2.update", "p.draw",
                      "s2.draw"}));
}

TEST(SubState, SwitchDestroysTheOpenSubState) {
  Log log;
  auto parent = std::make_shared<ProbeState>("p", log);
  testkit::Harness h([&] { return parent; });
  h.step();
  parent->openSubState(std::make_shared<ProbeSubState>("s", log));
  h.step();
  flx::G::switchState(std::make_shared<ProbeState>("next", log));
  log.clear();
  h.step();
  // Just the start of the log matters here: the parent logs its destroy before its sub-state does,
  // and both come before the new state's create.
  EXPECT_EQ((Log{log[0], log[1], log[2]}), (Log{"p.destroy", "s.destroy", "next.create"}));
}

TEST(SubState, AClosedSubStateIsNeverCalledBackByTheTimersAndTweensItOwns) {
  struct Case {
    bool destroySubStates;
    bool kept;  // someone still holds the closed screen
  };
  // The three cases cover a sub-state destroyed on close, one merely released by its parent, and
  // one that outlives the close because the test holds it. In the last, the object stays valid,
  // yet its timer and tween still have to go.
  for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "destroySubStates " << c.destroySubStates << " kept " << c.kept);
    Log log;
    auto parent = std::make_shared<ProbeState>("p", log);
    parent->destroySubStates = c.destroySubStates;
    testkit::Harness h([&] { return parent; });
    h.step();
    auto sub = std::make_shared<TimedSubState>(log);
    std::weak_ptr<flx::SubState> watch = sub;
    parent->openSubState(sub);
    // Without this reference the parent is the only owner, so the close can free the sub-state.
    if (!c.kept) sub = nullptr;
    h.step();
    ASSERT_EQ(h.engine().timers().size(), 1u);
    ASSERT_EQ(h.engine().tweens().size(), 1u);
    // The pointer from lock lives only until the end of this statement, so it does not keep the
    // sub-state alive through the step.
    watch.lock()->close();
    h.step();
    EXPECT_EQ(watch.expired(), !c.kept);
    EXPECT_EQ(h.engine().timers().size(), 0u);
    EXPECT_EQ(h.engine().tweens().size(), 0u);
    log.clear();
    // Runs past the 0.5 at which the timer and tween would have completed, so a surviving one
    // would show in the log.
    h.stepFor(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sub.timer"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sub.tween"), 0);
  }
}
