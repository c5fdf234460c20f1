/*
 * Checks the counter that turns the song clock into steps and beats, both by counting on from the
 * last step and by working the step out from the song position. The counter reads the static
 * Conductor, so the fixture resets that before and after each test to keep one test's tempo out of
 * the next.
 */
#include "beat/BeatCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "Conductor.h"

namespace {

// The song clock at 100 beats per minute (a step is 150 ms), no tempo
// changes.
class BeatCounterTest : public ::testing::Test {
 protected:
  BeatCounterTest() { Conductor::reset(); }
  ~BeatCounterTest() override { Conductor::reset(); }

  BeatCounter counter;
};

}  // namespace

TEST_F(BeatCounterTest, AStepIsDueOnlyWhenTheSongIsMoreThanAStepPastTheLastOne) {
  struct Case {
    double lastStep;
    double songPosition;
    bool due;
  };
  // The comparison is strict: 150 ms after the last step is not yet due, 150.5 is.
  const Case cases[] = {{0, 150, false}, {0, 150.5, true}, {300, 449, false}, {300, 451, true}, {0, -10, false}};
  for (const Case& c : cases) {
    counter.lastStep = c.lastStep;
    Conductor::songPosition = c.songPosition;
    EXPECT_EQ(counter.stepDue(), c.due) << c.lastStep << " at " << c.songPosition;
  }
}

TEST_F(BeatCounterTest, CountingStepsMovesAStepLengthEachAndEveryFourthEndsABeat) {
  std::vector<bool> beats;
  for (int step = 0; step < 8; ++step) {
    counter.countStep();
    beats.push_back(counter.onBeat());
  }
  EXPECT_EQ(beats, (std::vector<bool>{false, false, false, true, false, false, false, true}));
  EXPECT_EQ(counter.totalSteps, 8);
  EXPECT_EQ(counter.lastStep, 1200);

  // Beats are counted apart from steps and move 600 ms each, so two of them reach the 1200 ms of
  // eight steps.
  counter.countBeat();
  counter.countBeat();
  EXPECT_EQ(counter.totalBeats, 2);
  EXPECT_EQ(counter.lastBeat, 1200);
}

TEST_F(BeatCounterTest, CatchingUpJumpsOnlyWhenMoreThanThreeStepsBehind) {
  struct Case {
    double songPosition;
    double lastStep;
    int totalSteps;
  };
  // From one counted step (the last at 150 ms).
  const Case cases[] = {{600, 150, 1}, {600.5, 600.5, 5}, {10000, 10000, 67}};
  for (const Case& c : cases) {
    BeatCounter one;
    one.countStep();
    Conductor::songPosition = c.songPosition;
    // Three steps past 150 is 600, which is not enough. Beyond it the count is rebuilt from the
    // position: 600.5 / 150 is just over 4 and gives 5, 10000 / 150 is 66.7 and gives 67.
    one.catchUp();
    EXPECT_EQ(one.lastStep, c.lastStep) << c.songPosition;
    EXPECT_EQ(one.totalSteps, c.totalSteps) << c.songPosition;
  }
}

TEST_F(BeatCounterTest, CurrentStepFromTheSongTimeWithAndWithoutTheTempoChanges) {
  Conductor::bpmChangeMap = {{16, 1600, 200}, {24, 2200, 100}};
  Conductor::changeBPM(200);  // stepCrochet 75
  struct Case {
    double songPosition;
    int throughChanges;
    int songTimeAlone;
  };
  // Both ways divide by the current 75 ms step: 2350 is 24 + 150 / 75 = 26 through the changes and
  // 2350 / 75 = 31 alone. Rounding goes down, so -1 ms is step -1.
  const Case cases[] = {{1500, 20, 20}, {1600, 16, 21}, {1750, 18, 23}, {2200, 24, 29}, {2350, 26, 31}, {-1, -1, -1}};
  for (const Case& c : cases) {
    Conductor::songPosition = c.songPosition;
    counter.stepFromTempoChanges();
    EXPECT_EQ(counter.curStep, c.throughChanges) << c.songPosition;
    counter.stepFromSongTime();
    EXPECT_EQ(counter.curStep, c.songTimeAlone) << c.songPosition;
  }
}

TEST_F(BeatCounterTest, CurrentBeatIsTheNearestBeatOfTheCurrentStepHalvesUp) {
  struct Case {
    int step;
    int beat;
  };
  // Step / 4 is rounded with halves going up: 2 gives 0.5 and so 1, -2 gives -0.5 and so 0, -6
  // gives -1.5 and so -1.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 1}, {6, 2}, {9, 2}, {-1, 0}, {-2, 0}, {-3, -1}, {-6, -1}, {-7, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(BeatCounter::beatOfStep(c.step), c.beat) << c.step;
    counter.curStep = c.step;
    counter.beatFromStep();
    EXPECT_EQ(counter.curBeat, c.beat) << c.step;
  }
}
