/*
 * Goes through the unlock helpers on one side and the save's own keys on the other, to check both
 * the value stored and whether it was flushed.
 */
#include "story/StoryUnlocks.h"

#include <gtest/gtest.h>

#include "source/GameTest.h"

namespace {

using StoryUnlocksTest = GameTest;

}  // namespace

TEST_F(StoryUnlocksTest, OnlyASavedTrueOpensTheThirdWeek) {
  struct Case {
    rt::Value saved;
    bool unlocked;
  };
  // Only the boolean true unlocks the week; 1 and "true" are not converted, and the flag is handed
  // back just as it was stored.
  const Case cases[] = {{rt::Value(), false}, {false, false}, {true, true}, {1, false}, {"true", false}};
  for (const Case& c : cases) {
    data().set("bastiWeekUnlocked", c.saved);
    EXPECT_EQ(StoryUnlocks::thirdWeekUnlocked(), c.unlocked) << c.saved.toString();
    EXPECT_TRUE(StoryUnlocks::thirdWeekFlag() == c.saved) << c.saved.toString();
  }
}

TEST_F(StoryUnlocksTest, StartUpLocksAnUnsetThirdWeekWithoutAFlushAndKeepsASetOne) {
  StoryUnlocks::lockThirdWeekIfUnset();
  EXPECT_EQ(data().get("bastiWeekUnlocked"), false);
  EXPECT_FALSE(flushed());

  // A value that is already set is kept even when it is no boolean, so the default replaces only a
  // missing one.
  data().set("bastiWeekUnlocked", 3);
  StoryUnlocks::lockThirdWeekIfUnset();
  EXPECT_EQ(data().get("bastiWeekUnlocked"), 3);
}

TEST_F(StoryUnlocksTest, UnlockingAndTheWeekListAreFlushedAtOnce) {
  EXPECT_FALSE(StoryUnlocks::hasWeekList());
  StoryUnlocks::unlockThirdWeek();
  EXPECT_EQ(data().get("bastiWeekUnlocked"), true);
  // Looked at before the week list is written, so the flush can only come from the unlocking.
  EXPECT_TRUE(flushed());

  StoryUnlocks::writeWeekList({true, false, true});
  EXPECT_TRUE(StoryUnlocks::hasWeekList());
  const rt::Value saved = data().get("weekUnlocked");
  ASSERT_TRUE(saved.isArray());
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0], true);
  EXPECT_EQ(saved[1], false);
  EXPECT_EQ(saved[2], true);
}
