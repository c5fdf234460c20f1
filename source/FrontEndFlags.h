#pragma once
// The statics that front-end and option screens share, several of them
// read long before their own screen is shown: the background variant
// (MainMenuState::changeBG), the older story menu's unlock list
// (StoryMenuState::weekUnlocked), the settings menu's exit and music flags
// (config::ConfigMenu::exitTo, startSong) and the cache settings' start-up
// mode and return state (config::CacheSettings::noFunMode, returnLoc).

namespace flx {
class Random;
}

class FrontEndFlags {
 public:
  FrontEndFlags() = delete;

  /// Puts all six back to their values at program start; the background
  /// variant is drawn from `random` (below 40 of 0 to 100).
  static void reset(flx::Random& random);
};
