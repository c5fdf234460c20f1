/*
 * Moves the engine's tweens by chosen times and compares the target's fields with values worked
 * out by hand. A tween finds its fields by name through tweenField(), reads their start values
 * once its delay is over, and leaves the engine's list when it finishes, is cancelled or loses its
 * owner or target. Completion callbacks wait until the whole pass over the list is done. Further
 * tests count allocations in a warmed-up loop and compare the ease curves with a table.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "flx/core/Engine.h"
#include "flx/core/Point.h"
#include "flx/tween/NumTween.h"
#include "flx/tween/VarTween.h"
#include "rt/Error.h"
#include "support/AllocationCounter.h"
#include "testkit/Harness.h"

using flx::Tween;
using flx::TweenField;
using flx::TweenType;

namespace {

/// A target with a plain Float, an Int, a nested point and a setter field.
class Target : public flx::Basic {
 public:
  double x = 0;
  int score = 0;
  flx::Point scale{1, 1};
  double y = 0;
  int ySets = 0;

  // A nested field is matched by its whole path as one string, so a new field needs its own line
  // here. The plain fields are handed over directly, while y goes through a getter and setter pair
  // so that ySets can count the writes. Names not listed fall through to the base, where an
  // unknown one ends in an rt::Error.
  TweenField tweenField(std::string_view name) override {
    if (name == "x") return TweenField::of(x);
    if (name == "score") return TweenField::of(score);
    if (name == "scale.x") return TweenField::of(scale.x);
    if (name == "scale.y") return TweenField::of(scale.y);
    if (name == "y") {
      return {[this] { return y; }, [this](double value) {
                y = value;
                ++ySets;
              }};
    }
    return Basic::tweenField(name);
  }
};

class TweenTest : public testing::Test {
 protected:
  testkit::Harness h;
  std::shared_ptr<Target> target = std::make_shared<Target>();
  // Moves the tweens alone, by exactly the time given, so the results don't depend on a frame's
  // length.
  void update(double elapsed) { h.engine().tweens().update(elapsed); }
};

}  // namespace

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  Tween::tween(target, {{"x", 100}}, 1, {.startDelay = 0.5});
  update(0.25);
  EXPECT_EQ(target->x, 0);
  target->x = 50;  // moved by someone else during the delay
  update(0.5);     // 0.25 s into the run
  // The elapsed time is 0.75 s, of which 0.5 s was delay. The start is the 50 found when the delay
  // ended: 50 + 0.25 * (100 - 50) = 62.5. A start read at creation would give 25.
  EXPECT_DOUBLE_EQ(target->x, 62.5);
}

TEST_F(TweenTest, EaseAndEndValue) {
  int completions = 0;
  Tween::tween(target, {{"x", 100}, {"scale.y", 3}}, 1,
               {.ease = flx::Ease::quadOut, .owner = target.get(), .onComplete = [&](Tween&) { ++completions; }});
  update(0.5);
  EXPECT_DOUBLE_EQ(target->x, 75);  // quadOut(0.5) = 0.75
  // The same ease drives every field from its own start: 1 + 0.75 * (3 - 1) = 2.5.
  EXPECT_DOUBLE_EQ(target->scale.y, 2.5);
  // The total of 1.1 s overshoots the duration; the field must land on the goal exactly, not
  // beyond it.
  update(0.6);
  EXPECT_EQ(target->x, 100);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, ATweenOfManyFieldsMovesEachAndIsFoundByEach) {
  Tween::tween(target, {{"x", 100}, {"score", 10}, {"scale.x", 3}, {"y", 20}}, 1);
  update(0.5);
  EXPECT_EQ(target->x, 50);
  EXPECT_EQ(target->score, 5);
  EXPECT_EQ(target->scale.x, 2);
  EXPECT_EQ(target->y, 10);
  // Naming one of its four fields cancels the whole tween, not just the part that moves y.
  Tween::cancelTweensOf(target, {"y"});
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, IntFieldsTruncateTowardZero) {
  struct Case {
    double goal;
    int expected;
  };
  // At 0.55 of the way a goal of 10 gives 5.5 and then 5, and -10 gives -5.5 and then -5, where
  // rounding down would give -6. Goals of 1 and -1 give 0, where rounding to nearest would give 1
  // and -1.
  for (const Case& c : {Case{10, 5}, Case{-10, -5}, Case{1, 0}, Case{-1, 0}}) {
    target->score = 0;
    Tween::tween(target, {{"score", c.goal}}, 1);
    update(0.55);
    EXPECT_EQ(target->score, c.expected) << "goal " << c.goal;
    // The tween is only 0.55 s into its one second; left in the list, it would go on writing score
    // during the next case.
    h.engine().tweens().clear();
  }
}

TEST_F(TweenTest, CancelStopsSilentlyCompleteJumpsToTheEndAndCallsBack) {
  int completions = 0;
  auto count = [&](Tween&) { ++completions; };
  auto running = Tween::tween(target, {{"x", 100}}, 1, {.owner = target.get(), .onComplete = count});
  update(0.5);
  running->cancel();
  // Would carry the tween past its end if cancel() had left it running; x stays where the cancel
  // found it.
  update(1);
  EXPECT_EQ(target->x, 50);
  EXPECT_EQ(completions, 0);

  // Completing works on a tween still in its delay: its start is read then.
  Tween::tween(target, {{"x", 80}, {"score", 7}}, 1, {.startDelay = 5, .owner = target.get(), .onComplete = count});
  Tween::completeTweensOf(target);
  EXPECT_EQ(target->x, 80);
  EXPECT_EQ(target->score, 7);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, CompleteLeavesPingPongTweensRunning) {
  Tween::tween(target, {{"x", 100}}, 1, {.type = TweenType::PINGPONG});
  // A ping-pong tween has no final end to jump to, so completing skips it and it stays in the
  // list.
  Tween::completeTweensOf(target);
  EXPECT_EQ(h.engine().tweens().size(), 1u);
}

TEST_F(TweenTest, CancelTweensOfMatchesNestedFieldPaths) {
  Tween::tween(target, {{"x", 100}}, 1);
  Tween::tween(target, {{"scale.x", 2}}, 1);
  auto other = std::make_shared<Target>();
  Tween::tween(other, {{"scale.x", 2}}, 1);
  // The prefix "scale" covers "scale.x" but not "x", and the other target's tween on the same path
  // is left alone.
  Tween::cancelTweensOf(target, {"scale"});
  update(0.5);
  EXPECT_EQ(target->scale.x, 1);
  EXPECT_EQ(target->x, 50);
  EXPECT_EQ(other->scale.x, 1.5);
  Tween::cancelTweensOf(target);
  EXPECT_EQ(h.engine().tweens().size(), 1u);
}

TEST_F(TweenTest, PingPongTurnsRoundCarryingTheOverflowAndKeepsItsStart) {
  int completions = 0;
  Tween::tween(target, {{"x", 100}}, 1,
               {.owner = target.get(), .onComplete = [&](Tween&) { ++completions; }, .type = TweenType::PINGPONG});
  // The way out ends at 1 s. This update shows the goal itself and keeps the remaining 0.25 s for
  // the way back, so the turning point is not skipped.
  update(1.25);
  EXPECT_EQ(target->x, 100);
  EXPECT_EQ(completions, 1);
  // The carried 0.25 s plus this 0.25 s is half of the way back, hence 50.
  update(0.25);  // 0.5 s into the way back
  EXPECT_DOUBLE_EQ(target->x, 50);
  update(0.5);
  EXPECT_EQ(target->x, 0);
  // Each turn counts as a completion, at either end, although the tween never leaves the list by
  // itself.
  EXPECT_EQ(completions, 2);
  update(0.25);
  EXPECT_DOUBLE_EQ(target->x, 25);
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOneFieldWins) {
  Tween::tween(target, {{"x", 100}}, 1);
  Tween::tween(target, {{"x", -100}}, 1);
  // The first tween writes 50, then the second reads that as its start: 50 + 0.5 * (-100 - 50) =
  // -25. The result rests on tweens moving in the order they were made.
  update(0.5);  // the later one starts from what the earlier one just wrote
  EXPECT_EQ(target->x, -25);
  update(0.5);
  EXPECT_EQ(target->x, -100);
}

TEST_F(TweenTest, CompletionsRunAfterThePassAndTheirTweensStartNextPass) {
  // A value y never takes here, so a callback that failed to run would show up as -1.
  double yWhenFirstCompleted = -1;
  Tween::tween(target, {{"x", 100}}, 0.5, {.owner = target.get(), .onComplete = [&](Tween&) {
                 yWhenFirstCompleted = target->y;
                 Tween::tween(target, {{"score", 10}}, 1);
               }});
  // Made second, so it moves after the first tween in the same pass. If the callback ran in the
  // middle of the pass it would still see y at 0.
  Tween::tween(target, {{"y", 100}}, 1);
  update(0.5);
  EXPECT_EQ(yWhenFirstCompleted, 50);  // the later tween had already moved
  EXPECT_EQ(target->score, 0);         // started from the callback: not yet moved
  update(0.5);
  EXPECT_EQ(target->score, 5);
}

TEST_F(TweenTest, SetterFieldsAreWrittenThroughTheSetter) {
  Tween::tween(target, {{"y", 10}}, 1);
  update(0.5);
  update(0.5);
  EXPECT_EQ(target->y, 10);
  // One write for each of the two updates; reading the start value doesn't go through the setter.
  EXPECT_EQ(target->ySets, 2);
}

TEST_F(TweenTest, ZeroNanAndNegativeDurationsAndDelaysFinishOnTheFirstUpdate) {
  const double durations[] = {0, std::numeric_limits<double>::quiet_NaN(), -2};
  for (double duration : durations) {
    SCOPED_TRACE(duration);
    target->x = 0;
    int completions = 0;
    Tween::tween(target, {{"x", 9}}, duration, {.owner = target.get(), .onComplete = [&](Tween&) { ++completions; }});
    // A single short frame is enough to finish: zero, NaN and negative durations all behave as no
    // duration, and the callback still runs once.
    update(1.0 / 144);
    EXPECT_EQ(target->x, 9);
    EXPECT_EQ(completions, 1);
  }
  EXPECT_TRUE(h.hasTrace("negative"));

  // A NaN delay must not hold the tween back for ever, as a plain comparison with NaN is always
  // false.
  Tween::tween(target, {{"x", 1}}, 0, {.startDelay = std::numeric_limits<double>::quiet_NaN()});
  update(0.01);
  EXPECT_EQ(target->x, 1);
}

TEST_F(TweenTest, EmptyPlaceholderTweenFinishes) {
  // With no fields there is nothing to write, but the tween still runs through to its finished
  // flag and leaves the list.
  auto placeholder = Tween::tween(target, {}, 0);
  update(0.01);
  EXPECT_TRUE(placeholder->finished);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, NumTweenHandsOverTheValue) {
  std::vector<double> values;
  Tween::num(1, 0, 1, {.owner = target.get()}, [&](double v) { values.push_back(v); });
  update(0.25);
  // The total of 1.25 s is past the end, so the last value handed over is exactly 0. The first was
  // 1 + 0.25 * (0 - 1) = 0.75.
  update(1);
  EXPECT_EQ(values, (std::vector<double>{0.75, 0}));
}

TEST_F(TweenTest, UnknownFieldIsAnError) {
  EXPECT_THROW(Tween::tween(target, {{"nothing", 1}}, 1), rt::Error);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneStops) {
  auto gone = std::make_shared<Target>();
  Tween::tween(gone, {{"x", 100}}, 1);
  // Drops the test's only reference. The tween must not keep its target alive, and the next update
  // has to drop it instead of writing to freed memory.
  gone.reset();
  update(0.5);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, ATweenStopsWithoutCallbackOnceItsOwnerIsDestroyed) {
  // A VarTween belongs to its target unless it names another owner.
  auto owner = std::make_shared<Target>();
  int completions = 0;
  std::vector<double> values;
  Tween::tween(target, {{"x", 100}}, 1);
  Tween::tween(target, {{"score", 10}}, 1, {.owner = owner.get(), .onComplete = [&](Tween&) { ++completions; }});
  Tween::num(0, 1, 1, {.owner = owner.get()}, [&](double v) { values.push_back(v); });
  update(0.5);
  owner->destroy();
  // The score tween and the number tween go with their owner, even though the score tween's target
  // is still alive. The x tween named no owner and stays until its target is destroyed. Neither
  // removal waits for an update.
  EXPECT_EQ(h.engine().tweens().size(), 1u);
  target->destroy();
  EXPECT_EQ(h.engine().tweens().size(), 0u);
  update(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(values, (std::vector<double>{0.5}));
  EXPECT_EQ(target->x, 50);
  EXPECT_EQ(target->score, 5);
}

TEST_F(TweenTest, AFreedOwnerIsNeverCalledBack) {
  auto owner = std::make_shared<Target>();
  int completions = 0;
  Tween::tween(target, {{"x", 100}}, 1, {.owner = owner.get(), .onComplete = [&](Tween&) { ++completions; }});
  // The owner is freed without a call to destroy(). The target is still alive, yet x stays at 0:
  // the tween ends before it writes anything, not just before its callback.
  owner = nullptr;
  update(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(target->x, 0);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, ACallbackWithoutItsOwnerIsAnError) {
  // Belonging to the target by default is not enough once there is a callback: the owner must be
  // named. The throw leaves no half-made tween in the list.
  EXPECT_THROW(Tween::tween(target, {{"x", 1}}, 1, {.onComplete = [](Tween&) {}}), rt::Error);
  EXPECT_THROW(Tween::num(0, 1, 1, {}, [](double) {}), rt::Error);
  EXPECT_EQ(h.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, MakingRunningAndFinishingTweensInASteadyLoopAllocatesNothing) {
  if (!testsupport::AllocationCounter::available()) {
    GTEST_SKIP() << "sanitizer builds keep their own operator new, which is not counted";
  }
  const auto owner = target.get();
  std::shared_ptr<flx::VarTween> replaced = Tween::tween(target, {{"x", 1}}, 1);
  double sum = 0;
  int completions = 0;
  const auto light = std::make_shared<Target>();
  // A beat's tweens: one replacing the last, one jumped to its end, a
  // two-field move whose callback captures more than a std::function holds
  // inline, and a number.
  auto beat = [&] {
    Tween::tween(light, {{"x", 5}}, 1);
    Tween::completeTweensOf(light);
    replaced->cancel();
    replaced = Tween::tween(target, {{"scale.x", 2}}, 1, {.ease = flx::Ease::quintOut});
    const std::array<double, 6> capture{1, 2, 3, 4, 5, 6};
    Tween::tween(target, {{"x", 10}, {"y", 20}}, 0.02,
                 {.owner = owner, .onComplete = [&completions, capture](Tween&) { completions += capture[5] > 0; }});
    Tween::num(0, 1, 0.02, {.owner = owner}, [&sum, capture](double value) { sum += value * capture[0]; });
    // Three frames of 0.01 s outlast the 0.02 s tweens, so both finish within the beat and their
    // storage can be used again in the next one.
    for (int frame = 0; frame < 3; ++frame) update(0.01);
  };
  // The first beats may allocate while storage grows to its working size; counting starts after
  // them.
  for (int warm = 0; warm < 3; ++warm) beat();
  const testsupport::AllocationCounter counter;
  for (int round = 0; round < 50; ++round) beat();
  EXPECT_EQ(counter.count(), 0);
  // One completion for each beat, the 3 warm-up beats included: 3 + 50. The cancelled tweens add
  // none.
  EXPECT_EQ(completions, 53);
  EXPECT_EQ(target->x, 10);
  EXPECT_EQ(light->x, 5);
  EXPECT_GT(sum, 0);
}

TEST(Ease, EveryCurveMatchesItsClosedForm) {
  // Values worked out from each curve's closed form (ss(t) = t²(3 − 2t); the
  // elastic one of amplitude 1 and period 0.4 overshoots to −0.0625 and 1.0625).
  const double at[] = {0, 0.25, 0.5, 0.55, 0.75, 1};
  // expected[i] is the curve's value at at[i], so the two arrays must keep the same order and
  // length. The point 0.55 lies just past the middle and catches an in-out curve that picks the
  // wrong half: quadInOut(0.55) = 1 - 2 * 0.45² = 0.595.
  struct Case {
    const char* name;
    flx::EaseFunction ease;
    double expected[6];
  };
  const Case cases[] = {
      {"linear", flx::Ease::linear, {0, 0.25, 0.5, 0.55, 0.75, 1}},
      {"quadIn", flx::Ease::quadIn, {0, 0.0625, 0.25, 0.3025, 0.5625, 1}},
      {"quadOut", flx::Ease::quadOut, {0, 0.4375, 0.75, 0.7975, 0.9375, 1}},
      {"quadInOut", flx::Ease::quadInOut, {0, 0.125, 0.5, 0.595, 0.875, 1}},
      {"cubeIn", flx::Ease::cubeIn, {0, 0.015625, 0.125, 0.166375, 0.421875, 1}},
      {"cubeOut", flx::Ease::cubeOut, {0, 0.578125, 0.875, 0.908875, 0.984375, 1}},
      {"cubeInOut", flx::Ease::cubeInOut, {0, 0.0625, 0.5, 0.6355, 0.9375, 1}},
      {"quartIn", flx::Ease::quartIn, {0, 0.00390625, 0.0625, 0.09150625, 0.31640625, 1}},
      {"quartOut", flx::Ease::quartOut, {0, 0.68359375, 0.9375, 0.95899375, 0.99609375, 1}},
      {"quartInOut", flx::Ease::quartInOut, {0, 0.03125, 0.5, 0.67195, 0.96875, 1}},
      {"quintIn", flx::Ease::quintIn, {0, 0.0009765625, 0.03125, 0.0503284375, 0.2373046875, 1}},
      {"quintOut", flx::Ease::quintOut, {0, 0.7626953125, 0.96875, 0.9815471875, 0.9990234375, 1}},
      {"quintInOut", flx::Ease::quintInOut, {0, 0.015625, 0.5, 0.704755, 0.984375, 1}},
      {"sineIn", flx::Ease::sineIn, {0, 0.076120467488713, 0.292893218813452, 0.350551951669816, 0.61731656763491, 1}},
      {"sineOut", flx::Ease::sineOut, {0, 0.38268343236509, 0.707106781186547, 0.760405965600031, 0.923879532511287, 1}},
      {"sineInOut", flx::Ease::sineInOut, {0, 0.146446609406726, 0.5, 0.578217232520115, 0.853553390593274, 1}},
      {"circIn", flx::Ease::circIn, {0, 0.031754163448146, 0.133974596215561, 0.164835345575497, 0.338562172233852, 1}},
      {"circOut", flx::Ease::circOut, {0, 0.661437827766148, 0.866025403784439, 0.893028554974588, 0.968245836551854, 1}},
      {"circInOut", flx::Ease::circInOut, {0, 0.066987298107781, 0.5, 0.717944947177034, 0.933012701892219, 1}},
      {"elasticInOut", flx::Ease::elasticInOut, {0, -0.0625, 0.5, 0.75, 1.0625, 1}},
      {"smoothStepIn", flx::Ease::smoothStepIn, {0, 0.0859375, 0.3125, 0.3705625, 0.6328125, 1}},
      {"smoothStepOut", flx::Ease::smoothStepOut, {0, 0.3671875, 0.6875, 0.7418125, 0.9140625, 1}},
      {"smoothStepInOut", flx::Ease::smoothStepInOut, {0, 0.15625, 0.5, 0.57475, 0.84375, 1}},
  };
  for (const Case& c : cases) {
    // Compared with a tolerance because the sine and circle values are rounded decimals of
    // irrational numbers.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(c.ease(at[i]), c.expected[i], 1e-12) << c.name << " at " << at[i];
  }
}
