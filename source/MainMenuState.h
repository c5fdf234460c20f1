#pragma once
// The older main menu. Its background flag is drawn once per run and read
// by every screen that offers two background variants (free play, the
// settings and bind menus, the cache settings), so that within one run all
// of them show the same one.
class MainMenuState {
 public:
  /// True in about 40 % of runs (see initStatics).
  static inline bool changeBG = false;
};
