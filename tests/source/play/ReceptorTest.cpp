/*
 * Builds receptors with play::makeReceptor and steps the engine's time to check where they stand,
 * how they come in and which animations they carry.
 */
#include "play/Receptor.h"

#include <gtest/gtest.h>

#include "source/GameTest.h"

namespace {

class ReceptorTest : public GameTest {};

TEST_F(ReceptorTest, AReceptorStandsOverItsLaneAndComesInOntoTheLineAfterItsLanesDelay) {
  struct Case {
    int lane, side;
    double x;
    double inAfter;  // seconds until it has come in
  };
  // x is 100 + 112 a lane + 640 for side 1, so lane 2 there gives 964; the times grow by 0.2 s a
  // lane from 1.5.
  for (const Case c : {Case{0, 0, 100, 1.5}, Case{2, 1, 964, 1.9}, Case{3, 0, 436, 2.1}}) {
    SCOPED_TRACE(testing::Message() << c.lane << " " << c.side);
    const auto receptor = play::makeReceptor(c.lane, c.side, 570, true);
    EXPECT_EQ(receptor->ID, c.lane);
    EXPECT_DOUBLE_EQ(receptor->x, c.x);
    EXPECT_EQ(receptor->animation.name(), "static");
    EXPECT_DOUBLE_EQ(receptor->y, 560);
    EXPECT_DOUBLE_EQ(receptor->alpha(), 0);
    // Stops 0.05 s short of the last second, in which the receptor fades in; the 1.1 s after it
    // end 0.05 s past inAfter.
    h.stepFor(c.inAfter - 1.05);
    EXPECT_DOUBLE_EQ(receptor->alpha(), 0) << "before its delay";
    h.stepFor(1.1);
    EXPECT_DOUBLE_EQ(receptor->y, 570);
    EXPECT_DOUBLE_EQ(receptor->alpha(), 1);
  }
}

TEST_F(ReceptorTest, ItHasThePressAndConfirmOfItsLaneAndTheColourAnimations) {
  const auto receptor = play::makeReceptor(1, 1, 30, false);
  for (const char* name : {"static", "pressed", "confirm", "green", "blue", "purple", "red"}) {
    EXPECT_TRUE(receptor->animation.getByName(name)) << name;
  }
  receptor->animation.play("confirm");
  EXPECT_FALSE(receptor->animation.curAnim()->looped);
}

}  // namespace
