/*
 * Drives the two kinds of menu button on the harness clock and reads their scale, place and look
 * part-way through a tween and after it. Each test takes one step before it builds a button, then
 * alternates select or deselect calls with stepped time.
 */
#include "QuorvelMenuButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "QuorvelMenuButtonSlide.h"
#include "source/GameTest.h"

namespace {

using QuorvelMenuButtonTest = GameTest;

TEST_F(QuorvelMenuButtonTest, ShrinksToItsDeselectedScaleAndGrowsBackWithTheMatchingLook) {
  h.step();
  auto button = std::make_shared<QuorvelMenuButton>(405, 20, "menu/freeplay", 360, 430, 1);
  EXPECT_EQ(button->ID, 1);
  EXPECT_EQ(button->frameWidth(), 360);
  EXPECT_EQ(button->animation.frameIndex(), 0);

  button->deselScale = 0.5;
  button->deselect();
  EXPECT_FALSE(button->selected);
  EXPECT_EQ(button->animation.frameIndex(), 1);
  h.stepFor(0.3);
  EXPECT_GT(button->scale.x, 0.5);
  EXPECT_LT(button->scale.x, 0.55);  // quintOut: most of the way by half time
  // With the 0.3 s above this makes 0.61 s, just past the default duration, so the scale must be
  // exactly the target.
  h.stepFor(0.31);
  EXPECT_DOUBLE_EQ(button->scale.y, 0.5);

  // Selecting mid-shrink cancels the shrink, which would otherwise go on
  // once the growth is over.
  button->deselect(1);
  h.step();
  button->select(0.2);
  // The growth is over after 0.2 s, while the one-second shrink would still be running: a scale of
  // exactly 1 shows that it was cancelled.
  h.stepFor(0.5);
  EXPECT_TRUE(button->selected);
  EXPECT_EQ(button->animation.frameIndex(), 0);
  EXPECT_DOUBLE_EQ(button->scale.x, 1);
}

TEST_F(QuorvelMenuButtonTest, ASlideButtonMovesBetweenItsTwoPlaces) {
  h.step();
  auto button = std::make_shared<QuorvelMenuButtonSlide>(100, 50, -300, 80, "menu/logo", 4);
  EXPECT_EQ(button->ID, 4);
  button->deselect(0.5);
  h.stepFor(0.51);
  EXPECT_FALSE(button->selected);
  EXPECT_DOUBLE_EQ(button->x, -300);
  EXPECT_DOUBLE_EQ(button->y, 80);
  button->select();
  h.stepFor(0.61);
  EXPECT_TRUE(button->selected);
  EXPECT_DOUBLE_EQ(button->x, 100);
  EXPECT_DOUBLE_EQ(button->y, 50);
}

}  // namespace
