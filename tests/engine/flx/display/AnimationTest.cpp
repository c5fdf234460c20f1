/*
 * Tests the animation controller against a fake frame source that records the last index shown.
 * One group plays animations and feeds update exact amounts of time, checking frame position,
 * finish state and finish callbacks; the other builds animations from frame names and checks which
 * indices they keep. The fixture's callback collects the names of finished animations, so a
 * missing or repeated call shows in that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flx/display/AnimationController.h"
#include "testkit/Harness.h"

namespace {

// A sprite stand-in: named frames and the index last shown.
class FakeFrames : public flx::AnimationController::FrameSource {
 public:
  explicit FakeFrames(std::vector<std::string> names) : names_(std::move(names)) {}
  int frameCount() const override { return static_cast<int>(names_.size()); }
  // The index must lie between 0 and frameCount() - 1, because the vector access does not check
  // it.
  std::string_view frameName(int index) const override {
    return names_[static_cast<std::size_t>(index)];
  }
  void showFrame(int index) override { shown = index; }
  // No real frame has index -1, so it marks that nothing has been shown yet.
  int shown = -1;

 private:
  std::vector<std::string> names_;
};

std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> names;
  // Puts three zeros before the number, so "idle" with a count of 4 gives "idle0000" to
  // "idle0003".
  for (int i = 0; i < count; ++i) names.push_back(prefix + "000" + std::to_string(i));
  return names;
}

class AnimationTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  FakeFrames frames{numbered("idle", 4)};
  // Built from frames, so it has to be declared after it: members are initialised in order of
  // declaration.
  flx::AnimationController animation{frames};
  std::vector<std::string> finishedNames;

  void SetUp() override {
    animation.finishCallback = [this](const std::string& name) { finishedNames.push_back(name); };
  }
};

// 4 fps keeps every time below an exact binary fraction.
TEST_F(AnimationTest, NonLoopedRunFinishesOneDelayAfterItsLastFrameAppears) {
  animation.add("once", {0, 1, 2}, 4, false);
  animation.play("once");
  struct Step {
    double total;
    int frame;
    bool finished;
  };
  // At 4 fps a delay is 0.25, and a frame advances only once more than that has passed. At 0.375
  // one delay is exceeded, giving frame 1; at 0.625 two are, giving frame 2. A total of 0.75 only
  // equals three delays, so the run finishes at 0.875.
  const Step steps[] = {
      {0.125, 0, false}, {0.25, 0, false},  // exactly one delay: not yet (strict)
      {0.375, 1, false}, {0.625, 2, false}, {0.75, 2, false},  // 3 delays: still running
      {0.875, 2, true},  {2.0, 2, true},
  };
  double total = 0;
  for (const Step& step : steps) {
    // The table holds running totals while update takes a difference, so the step from 0.625 to
    // 0.75 passes 0.125.
    animation.update(step.total - total);
    total = step.total;
    EXPECT_EQ(animation.curAnim()->curFrame(), step.frame) << "at " << total;
    EXPECT_EQ(animation.finished(), step.finished) << "at " << total;
  }
  // The last two rows are both finished, yet the name is listed once, so further updates do not
  // repeat the callback.
  EXPECT_EQ(finishedNames, std::vector<std::string>{"once"});
  EXPECT_EQ(frames.shown, 2);
}

TEST_F(AnimationTest, LoopedRunsWrapInBothDirectionsAndNeverFinish) {
  animation.add("loop", {0, 1, 2}, 4, true);
  animation.play("loop");
  animation.update(0.875);  // three frames on: back at the start
  EXPECT_EQ(animation.curAnim()->curFrame(), 0);
  animation.play("loop", true, true);
  EXPECT_EQ(animation.curAnim()->curFrame(), 2);
  // Backwards the positions go 2, 1, 0 and wrap to 2, with 0.125 left over. The next 0.25 brings
  // that to 0.375, which is enough for one more advance, to 1.
  animation.update(0.875);
  EXPECT_EQ(animation.curAnim()->curFrame(), 2);
  animation.update(0.25);
  EXPECT_EQ(animation.curAnim()->curFrame(), 1);
  EXPECT_FALSE(animation.finished());
  EXPECT_TRUE(finishedNames.empty());
}

TEST_F(AnimationTest, PlayRestartsOnlyWhenForcedFinishedReversedOrRenamed) {
  animation.add("a", {0, 1, 2, 3}, 4, false);
  animation.add("b", {3, 2}, 4, false);
  struct Case {
    const char* what;
    const char* name;
    bool force;
    bool reversed;
    // A position in the animation's own list and not a frame index: "b" starts at position 0,
    // which shows frame 3.
    int expectedFrame;
  };
  const Case cases[] = {
      {"same, running", "a", false, false, 1},
      {"same, forced", "a", true, false, 0},
      {"same, other direction", "a", false, true, 3},
      {"another name", "b", false, false, 0},
  };
  for (const Case& c : cases) {
    // The forced play undoes what the previous case left behind, so every case starts from the
    // same running animation.
    animation.play("a", true);
    animation.update(0.375);  // on frame 1
    animation.play(c.name, c.force, c.reversed);
    EXPECT_EQ(animation.name(), c.name) << c.what;
    EXPECT_EQ(animation.curAnim()->curFrame(), c.expectedFrame) << c.what;
  }
  // Switching names stopped "a".
  EXPECT_TRUE(animation.getByName("a")->finished);

  animation.play("a", true);
  animation.update(5);
  ASSERT_TRUE(animation.finished());
  animation.play("a");
  EXPECT_FALSE(animation.finished()) << "a finished run restarts without force";
  EXPECT_EQ(animation.curAnim()->curFrame(), 0);
}

TEST_F(AnimationTest, StartFrameIsClampedAndCountsFromTheEndWhenReversed) {
  animation.add("a", {0, 1, 2, 3}, 4, false);
  // The start frame is clamped to 0..3 first and then, when reversed, counted from the end: 1
  // becomes 3 - 1 = 2, and 99 becomes 3 and then 0.
  const struct {
    int frame;
    bool reversed;
    int expected;
  } cases[] = {{2, false, 2}, {99, false, 3}, {-5, false, 0}, {0, true, 3}, {1, true, 2},
               {99, true, 0}};
  for (const auto& c : cases) {
    animation.play("a", true, c.reversed, c.frame);
    EXPECT_EQ(animation.curAnim()->curFrame(), c.expected) << c.frame << " " << c.reversed;
    EXPECT_EQ(frames.shown, c.expected);
  }
}

TEST_F(AnimationTest, ZeroRateAnimationFinishesAndCallsBackWhenPlayed) {
  animation.add("still", {2}, 0, false);
  animation.play("still");
  // With a rate of 0 there is no delay to wait for, so play itself finishes the run and calls
  // back; the later update must not call back again.
  EXPECT_TRUE(animation.finished());
  EXPECT_EQ(finishedNames, std::vector<std::string>{"still"});
  animation.update(1);
  EXPECT_EQ(finishedNames.size(), 1u);
}

TEST_F(AnimationTest, FinishCallbackMayReplaceItselfAndStillReadItsCapturesAfterwards) {
  animation.add("once", {0, 1}, 4, false);
  // A capture too large to be stored inline: freed with the callback if the
  // callback were not held while it runs.
  const std::string label(64, 'a');
  animation.finishCallback = [this, label](const std::string&) {
    animation.finishCallback = [this](const std::string& name) { finishedNames.push_back(name); };
    finishedNames.push_back(label);
  };
  animation.play("once");
  // Two frames need more than 0.5 to finish, so 0.625 ends the run within a single update.
  animation.update(0.625);
  animation.play("once", true);
  animation.update(0.625);
  EXPECT_EQ(finishedNames, (std::vector<std::string>{label, "once"}));
}

TEST_F(AnimationTest, FinishCallbackMayReplayTheAnimationFromALaterFrame) {
  animation.add("idle", {0, 1, 2, 3}, 4, false);
  animation.finishCallback = [this](const std::string& name) {
    finishedNames.push_back(name);
    // Works without force because the animation already counts as finished when the callback runs.
    animation.play(name, false, false, 2);
  };
  animation.play("idle");
  animation.update(1.125);  // finished, then replayed from frame 2
  EXPECT_EQ(finishedNames.size(), 1u);
  EXPECT_FALSE(animation.finished());
  EXPECT_EQ(animation.curAnim()->curFrame(), 2);
  animation.update(0.625);  // frame 3, then finished again
  EXPECT_EQ(finishedNames.size(), 2u);
}

TEST_F(AnimationTest, UnknownNameTracesAndChangesNothing) {
  animation.add("a", {0, 1}, 4, false);
  // Starting at frame 1 makes a wrong restart visible, since that would show frame 0.
  animation.play("a", false, false, 1);
  animation.play("missing");
  EXPECT_TRUE(harness.hasTrace("no animation called \"missing\" (this sprite has: a)"));
  EXPECT_EQ(animation.name(), "a");
  EXPECT_EQ(frames.shown, 1);
}

TEST(AnimationBuild, ByPrefixOrdersByTheNumberAfterThePrefixKeepingAtlasOrderForTies) {
  FakeFrames frames({"run2", "run10", "walk1", "run1", "runner", "run01"});
  flx::AnimationController animation(frames);
  // Numbers are compared by value, so "run2" comes before "run10", and "walk1" is left out for
  // lacking the prefix.
  animation.addByPrefix("run", "run");
  // "runner" reads no number and sorts as 0; "run1" and "run01" tie.
  EXPECT_EQ(animation.getByName("run")->frames, (std::vector<int>{4, 3, 5, 0, 1}));
  animation.addByPrefix("fly", "fly");
  EXPECT_FALSE(animation.exists("fly"));
}

TEST(AnimationBuild, ByIndicesPicksTheFirstMatchPerIndexAndSkipsMissingOnes) {
  FakeFrames frames({"sing0002.png", "sing0000.png", "sing0001.png", "sing0002.png", "sing3"});
  flx::AnimationController animation(frames);
  // Index 2 takes the first "sing0002.png", at 0, both times it is asked for; 0 is found at 1.
  // Nothing has number 7, and "sing3" lacks the ".png" ending, so the result is 0, 1, 0.
  animation.addByIndices("sing", "sing", {2, 0, 7, 2, 3}, ".png", 24, false);
  EXPECT_EQ(animation.getByName("sing")->frames, (std::vector<int>{0, 1, 0}));
  // Nothing matches: the animation of that name stays as it was.
  animation.addByIndices("sing", "sing", {9}, ".png");
  EXPECT_EQ(animation.getByName("sing")->frames.size(), 3u);
}

TEST(AnimationBuild, AddDropsOutOfRangeFramesAndReplacesByName) {
  FakeFrames frames(numbered("f", 3));
  flx::AnimationController animation(frames);
  animation.add("a", {0, 5, 2, -1});
  EXPECT_EQ(animation.getByName("a")->frames, (std::vector<int>{0, 2}));
  animation.play("a");
  animation.add("a", {1}, 12, false);
  EXPECT_EQ(animation.getByName("a")->frames, std::vector<int>{1});
  EXPECT_EQ(animation.curAnim(), nullptr) << "the played animation was replaced";
  animation.pause();  // no current animation: a no-op
}

TEST(AnimationBuild, FrameNameAndIndexShowFramesDirectly) {
  testkit::Harness harness;
  FakeFrames frames({"a", "b", "c"});
  flx::AnimationController animation(frames);
  animation.setFrameName("c");
  EXPECT_EQ(animation.frameIndex(), 2);
  animation.setFrameName("zzz");
  EXPECT_EQ(animation.frameName(), "c");
  EXPECT_TRUE(harness.hasTrace("zzz"));
  animation.setFrameIndex(4);
  // An index past the end wraps round: 4 with three frames gives 1.
  EXPECT_EQ(frames.shown, 1);
  animation.randomFrame();
  EXPECT_GE(frames.shown, 0);
  EXPECT_LT(frames.shown, 3);
}

}  // namespace
