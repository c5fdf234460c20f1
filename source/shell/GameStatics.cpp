/*
 * Puts the game's shared statics back to their start values, some assigned here and the rest
 * through their class's own reset function. A static added to one of these classes needs a line
 * here or in that reset, or its value carries over from one test to the next. Everything is
 * overwritten unconditionally, so values meant to last must be set after the call.
 */
#include "shell/GameStatics.h"

#include "Character.h"
#include "Conductor.h"
#include "FreeplayState.h"
#include "GPUBitmap.h"
#include "Highscore.h"
#include "ImageCache.h"
#include "Main.h"
#include "MainMenuState.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"
#include "UIStateExt.h"
#include "VictoryScreen.h"
#include "config/AutoOffsetState.h"
#include "config/CacheReload.h"
#include "config/CacheSettings.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "flx/core/Random.h"

void initStatics(flx::Random& random) {
  Character::overrideAnim = false;
  Conductor::reset();
  config::Config::resetStatics();
  FreeplayState::resetStatics();
  Highscore::songScores = rt::Value::object();
  ImageCache::cache.clear();
  GPUBitmap::trackedTextures.clear();
  Main::novid = false;
  Main::glimbymode = false;
  PlayerSettings::numPlayers = 0;
  PlayerSettings::player1 = nullptr;
  PlayState::resetStatics();
  UIStateExt::resetDefaults();
  VictoryScreen::misses = 0;

  // Takes one number from the generator and so moves it on: a draw of 25 gives true, 40 or more
  // gives false.
  MainMenuState::changeBG = random.float_(0, 100) < 40;
  StoryMenuState::resetStatics();
  config::ConfigMenu::exitTo = nullptr;
  config::ConfigMenu::startSong = true;
  config::CacheSettings::resetStatics();
  config::CacheReload::resetStatics();
  config::AutoOffsetState::resetStatics();
}
