/*
 * Checks how the music-driven state and substate turn Conductor::songPosition into step and beat
 * events and into curStep and curBeat. Tests set the song time and run update() through frameAt(),
 * while recording subclasses note the time of the events. The event counters and the current
 * position are worked out separately, so they can differ after a jump. A state far behind catches
 * up in one event; a substate takes one step per frame.
 */
#include "MusicBeatState.h"

#include <gtest/gtest.h>

#include <vector>

#include "Conductor.h"
#include "source/GameTest.h"
#include "MusicBeatSubstate.h"

namespace {

using MusicBeatStateTest = GameTest;

// Records the song time of every step and beat event.
class RecordingState : public MusicBeatState {
 public:
  std::vector<double> steps;
  std::vector<double> beats;
  void stepHit() override {
    steps.push_back(Conductor::songPosition);
    MusicBeatState::stepHit();
  }
  void beatHit() override {
    beats.push_back(Conductor::songPosition);
    MusicBeatState::beatHit();
  }
};

class RecordingSubstate : public MusicBeatSubstate {
 public:
  std::vector<double> beats;
  void beatHit() override {
    beats.push_back(Conductor::songPosition);
    MusicBeatSubstate::beatHit();
  }
};

// One frame at this song time.
template <typename S>
void frameAt(S& state, double songPosition) {
  Conductor::songPosition = songPosition;
  state.update(1.0 / 144);
}

}  // namespace

TEST_F(MusicBeatStateTest, OneStepEventPerStepLengthPassedAndABeatOnEveryFourth) {
  RecordingState state;
  // Frames every 10 ms from 0 to 700 ms at 100 beats per minute.
  for (int ms = 0; ms <= 700; ms += 10) frameAt(state, ms);
  // Strictly greater: the song must pass 150 ms, so the 160 ms frame fires.
  EXPECT_EQ(state.steps, (std::vector<double>{160, 310, 460, 610}));
  // A step at 100 beats per minute is 60000 / 100 / 4 = 150 ms, so the fourth falls at 600 and
  // fires on the 610 frame.
  EXPECT_EQ(state.beats, (std::vector<double>{610}));
  EXPECT_EQ(state.totalSteps, 4);
  EXPECT_EQ(state.totalBeats, 1);
  // Advances by whole steps, 4 × 150, not to the frame time 610, so lateness does not add up.
  EXPECT_EQ(state.lastStep, 600);
  EXPECT_EQ(state.lastBeat, 600);
  EXPECT_EQ(state.curStep, 4);
  EXPECT_EQ(state.curBeat, 1);
}

TEST_F(MusicBeatStateTest, AScreenStartedLateCatchesUpInOneStepEvent) {
  RecordingState state;
  frameAt(state, 10000);
  EXPECT_EQ(state.steps.size(), 1u);
  EXPECT_EQ(state.lastStep, 10000);
  // 10000 / 150 is 66.67: the counter rounds up to 67, while curStep rounds down to 66.
  EXPECT_EQ(state.totalSteps, 67);
  EXPECT_TRUE(state.beats.empty()) << "67 is not a multiple of 4";
  EXPECT_EQ(state.curStep, 66);

  // Exactly three steps behind the counted step is not yet "more than three".
  RecordingState edge;
  frameAt(edge, 600.5);
  EXPECT_EQ(edge.totalSteps, 5) << "ceil(600.5 / 150)";
  EXPECT_EQ(edge.lastStep, 600.5);
  RecordingState notBehind;
  frameAt(notBehind, 600);
  EXPECT_EQ(notBehind.totalSteps, 1);
  // The ordinary step moves lastStep to 150, and 600 − 150 is exactly 3 × 150, so no catch-up
  // follows.
  EXPECT_EQ(notBehind.lastStep, 150);
}

TEST_F(MusicBeatStateTest, CurrentBeatIsTheNearestBeatOfTheCurrentStep) {
  struct Case {
    double songPosition;
    int step;
    int beat;
  };
  // Steps round down, also below zero: -301 / 150 gives -3. Beats are step / 4 rounded to the
  // nearest with halves going up: step 2 gives 1, 6 gives 2, -2 gives 0 and -6 gives -1.
  const Case cases[] = {
      {0, 0, 0},       {150, 1, 0},    {300, 2, 1},    {750, 5, 1},   {900, 6, 2},
      {1350, 9, 2},    {-1, -1, 0},    {-300, -2, 0},  {-301, -3, -1}, {-750, -5, -1},
      {-900, -6, -1},  {-901, -7, -2},
  };
  for (const Case& c : cases) {
    RecordingState state;
    frameAt(state, c.songPosition);
    EXPECT_EQ(state.curStep, c.step) << c.songPosition;
    EXPECT_EQ(state.curBeat, c.beat) << c.songPosition;
    if (c.songPosition < 0) {
      EXPECT_TRUE(state.steps.empty()) << "no step event during a count-in";
    }
  }
}

TEST_F(MusicBeatStateTest, CurrentStepCountsFromTheLastTempoChangeReached) {
  Conductor::bpmChangeMap = {{16, 1600, 200}, {24, 2200, 100}};
  Conductor::changeBPM(200);  // stepCrochet 75
  struct Case {
    double songPosition;
    int step;
  };
  // Before the first change the current step length still applies.
  const Case cases[] = {{1500, 20}, {1600, 16}, {1750, 18}, {2199, 23}, {2200, 24}, {2350, 26}};
  for (const Case& c : cases) {
    RecordingState state;
    frameAt(state, c.songPosition);
    // Past a change, the step is the change's own step plus the time since it over the current 75
    // ms: 2350 gives 24 + 150 / 75 = 26, though that entry names 100 beats per minute.
    EXPECT_EQ(state.curStep, c.step) << c.songPosition;
  }
}

TEST_F(MusicBeatStateTest, SubstateFallenBehindRaisesOneStepAFrameWithoutCatchingUp) {
  Conductor::bpmChangeMap = {{16, 1600, 200}};
  RecordingSubstate sub;
  std::vector<int> totals;
  for (int frame = 0; frame < 8; ++frame) {
    frameAt(sub, 1000);
    totals.push_back(sub.totalSteps);
  }
  // The song stands at 1000 ms, so the count stops at 6 × 150 = 900; the next step, at 1050, is
  // not reached.
  EXPECT_EQ(totals, (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6}));
  EXPECT_EQ(sub.lastStep, 900);
  EXPECT_EQ(sub.beats.size(), 1u);
  EXPECT_EQ(sub.lastBeat, 600);
  // The tempo map is not read.
  EXPECT_EQ(sub.curStep, 6);
  EXPECT_EQ(sub.curBeat, 2);

  frameAt(sub, -400);
  EXPECT_EQ(sub.curStep, -3);
  EXPECT_EQ(sub.curBeat, -1);
}
