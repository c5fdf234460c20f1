/*
 * Writes its start values straight into the statics of the screens and settings that own them.
 */
#include "FrontEndFlags.h"

#include "MainMenuState.h"
#include "StoryMenuState.h"
#include "config/CacheSettings.h"
#include "config/ConfigMenu.h"
#include "flx/Random.h"

void FrontEndFlags::reset(flx::Random& random) {
  // A draw of 39.9 sets it, 40 does not.
  MainMenuState::changeBG = random.float_(0, 100) < 40;
  StoryMenuState::weekUnlocked.assign(14, true);
  config::ConfigMenu::exitTo = nullptr;
  config::ConfigMenu::startSong = true;
  config::CacheSettings::resetStatics();
}
