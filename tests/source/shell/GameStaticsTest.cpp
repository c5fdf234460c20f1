/*
 * Moves a set of program-wide statics away from their start values, runs the initialiser and
 * expects the start values back. The random source passed in decides the menu's background
 * variant, so the test picks that outcome by seed. The whole round runs twice in one process,
 * which also shows that the initialiser can be called again.
 */
#include "shell/GameStatics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Conductor.h"
#include "Main.h"
#include "MainMenuState.h"
#include "PlayState.h"
#include "StoryMenuState.h"
#include "config/CacheReload.h"
#include "config/CacheSettings.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "flx/core/Random.h"
#include "flx/core/State.h"

TEST(GameStatics, InitGivesEveryStaticItsProgramStartValue) {
  // The background variant is true when the draw from 0 to 100 is below 40.
  struct Case {
    int seed;
    bool changeBG;
  };
  for (const Case c : {Case{1, true}, Case{30000, false}}) {
    SCOPED_TRACE(c.seed);
    // The values set here differ from those expected below, so a static that the initialiser
    // skipped would fail its check. The background variant needs no such preparation, as the two
    // seeds demand opposite results.
    Conductor::changeBPM(180);
    config::Config::bgDim = 3;
    Main::glimbymode = true;
    PlayState::minCombo = 0;
    StoryMenuState::weekUnlocked = {false};
    config::ConfigMenu::exitTo = std::make_shared<flx::State>();
    config::ConfigMenu::startSong = false;
    config::CacheSettings::noFunMode = true;
    config::CacheSettings::returnLoc = std::make_shared<flx::State>();
    config::CacheReload::doMusic = false;
    config::CacheReload::doGraphics = false;

    flx::Random random(c.seed);
    initStatics(random);

    EXPECT_EQ(MainMenuState::changeBG, c.changeBG);
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_EQ(config::Config::bgDim, 0);
    EXPECT_FALSE(Main::glimbymode);
    EXPECT_EQ(PlayState::minCombo, 10);
    // The length is restored too: a list of one closed week becomes fourteen open ones.
    EXPECT_EQ(StoryMenuState::weekUnlocked, std::vector<bool>(14, true));
    EXPECT_EQ(config::ConfigMenu::exitTo, nullptr);
    EXPECT_TRUE(config::ConfigMenu::startSong);
    EXPECT_FALSE(config::CacheSettings::noFunMode);
    EXPECT_EQ(config::CacheSettings::returnLoc, nullptr);
    EXPECT_TRUE(config::CacheReload::doMusic);
    EXPECT_TRUE(config::CacheReload::doGraphics);
  }
}
