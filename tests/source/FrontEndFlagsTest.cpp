/*
 * Moves the front end's statics away from their start values, runs FrontEndFlags::reset with a
 * seeded generator and checks that each is restored.
 */
#include "FrontEndFlags.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MainMenuState.h"
#include "StoryMenuState.h"
#include "config/CacheSettings.h"
#include "config/ConfigMenu.h"
#include "flx/Random.h"
#include "flx/State.h"

TEST(FrontEndFlags, ResetGivesTheProgramStartValues) {
  // Each value set here differs from the one expected after the reset, so a flag that reset skips
  // fails its check.
  StoryMenuState::weekUnlocked = {false};
  config::ConfigMenu::exitTo = std::make_shared<flx::State>();
  config::ConfigMenu::startSong = false;
  config::CacheSettings::noFunMode = true;
  config::CacheSettings::returnLoc = std::make_shared<flx::State>();

  // The background variant is true when the draw from 0 to 100 is below 40.
  struct Case {
    int seed;
    bool changeBG;
  };
  // One seed for each side of the 40 threshold, which covers both outcomes of the draw.
  for (const Case c : {Case{1, true}, Case{30000, false}}) {
    flx::Random random(c.seed);
    FrontEndFlags::reset(random);
    EXPECT_EQ(MainMenuState::changeBG, c.changeBG) << "seed " << c.seed;
  }
  EXPECT_EQ(StoryMenuState::weekUnlocked, std::vector<bool>(14, true));
  EXPECT_EQ(config::ConfigMenu::exitTo, nullptr);
  EXPECT_TRUE(config::ConfigMenu::startSong);
  EXPECT_FALSE(config::CacheSettings::noFunMode);
  EXPECT_EQ(config::CacheSettings::returnLoc, nullptr);
}
