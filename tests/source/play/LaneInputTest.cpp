// The lanes' input alone: one lane's record through the frames, and the four
// lanes asked by lane number.
#include "play/LaneInput.h"

#include <gtest/gtest.h>

namespace {

TEST(LaneInputTest, APressAndAReleaseLastOneFrameEach) {
  struct Frame {
    bool held;  // the control this frame
    bool press, release, hold;
    int time;
  };
  const Frame frames[] = {
      {true, true, false, true, 1},    {true, false, false, true, 2}, {true, false, false, true, 3},
      {false, false, true, false, 0},  {false, false, false, false, 0}, {true, true, false, true, 1},
      {false, false, true, false, 0},
  };
  // One lane is carried through all seven frames, so each row depends on the rows before it: time
  // counts 1, 2, 3 while the control stays held, falls to 0 on the release and starts at 1 again
  // with the next press.
  play::LaneInput lane;
  int frame = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(frame++);
    lane.track(f.held);
    EXPECT_EQ(lane.press, f.press);
    EXPECT_EQ(lane.release, f.release);
    EXPECT_EQ(lane.hold, f.hold);
    EXPECT_EQ(lane.time, f.time);
  }
}

TEST(LaneInputTest, TheFourLanesAnswerByLaneNumberAndNoOtherNumberIsALane) {
  play::PlayerLanes lanes;
  EXPECT_FALSE(lanes.anyPressed());
  EXPECT_FALSE(lanes.anyHeld());
  lanes.lanes[play::PlayerLanes::UP].track(true);
  lanes.lanes[play::PlayerLanes::RIGHT].track(true);
  // UP is tracked held once, RIGHT held and then let go, so below lane 2 is pressed and held while
  // lane 3 has its release left and nothing else.
  lanes.lanes[play::PlayerLanes::RIGHT].track(false);
  struct Case {
    int lane;
    bool pressed, held, released;
  };
  for (const Case& c : {Case{-1, false, false, false}, Case{0, false, false, false}, Case{1, false, false, false},
                        Case{2, true, true, false}, Case{3, false, false, true}, Case{4, false, false, false}}) {
    EXPECT_EQ(lanes.pressed(c.lane), c.pressed) << c.lane;
    EXPECT_EQ(lanes.held(c.lane), c.held) << c.lane;
    EXPECT_EQ(lanes.released(c.lane), c.released) << c.lane;
  }
  EXPECT_TRUE(lanes.anyPressed());
  EXPECT_TRUE(lanes.anyHeld());
  // A second held frame for UP clears its press but keeps its hold, which is where anyPressed and
  // anyHeld part.
  lanes.lanes[play::PlayerLanes::UP].track(true);
  EXPECT_FALSE(lanes.anyPressed()) << "held on, no new press";
  EXPECT_TRUE(lanes.anyHeld());
}

}  // namespace
