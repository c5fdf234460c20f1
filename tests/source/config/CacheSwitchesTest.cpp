/*
 * Checks how the three cache switches are kept in the save data: whether all are present, how they
 * are read and how they are stored.
 */
#include "config/CacheSwitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/GameTest.h"

using config::CacheSwitches;

namespace {

using CacheSwitchesTest = GameTest;

}  // namespace

TEST_F(CacheSwitchesTest, AllAreSavedOnlyWhenEachOfTheThreeHoldsAValue) {
  EXPECT_FALSE(CacheSwitches::allSaved());
  data().set("musicPreload2", false);
  // 0 stands for off but is still a value; presence is what counts, not truth.
  data().set("charPreload2", 0);
  EXPECT_FALSE(CacheSwitches::allSaved());
  data().set("graphicsPreload2", "yes");
  EXPECT_TRUE(CacheSwitches::allSaved()) << "any value counts";
}

TEST_F(CacheSwitchesTest, StoringThemIsReadBackInOrderWithoutAFlush) {
  EXPECT_EQ(CacheSwitches::read(), (CacheSwitches::Switches{false, false, false})) << "absent ones are off";
  CacheSwitches::store({true, false, true});
  // The list fixes the order of the switches: music, characters, graphics.
  EXPECT_EQ(data().keys(), (std::vector<std::string>{"musicPreload2", "charPreload2", "graphicsPreload2"}));
  EXPECT_EQ(CacheSwitches::read(), (CacheSwitches::Switches{true, false, true}));
  // Storing changes only the data in memory; writing the slot out is left to the caller.
  EXPECT_FALSE(flushed());
}
