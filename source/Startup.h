#pragma once
// The first screen: binds the save slot and loads scores, key bindings and
// settings, installs the game's default transitions, and shows the splash
// while it pre-loads what the three cache switches ask for: song audio on a
// worker thread, one character sheet and one other image per frame on the
// main thread. When everything wanted is cached the splash closes and the
// title screen follows. A switch never saved (or any key pressed while the
// splash opens) leads to the cache settings first.
#include <memory>
#include <string>

#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "loading/CachingPhase.h"

class Startup : public flx::State {
 public:
  Startup();

  // The three lists of what start-up caches; the cache reload walks the
  // same ones.
  static constexpr const auto& songs = CachingPhase::songs;
  static constexpr const auto& characters = CachingPhase::characters;
  static constexpr const auto& graphics = CachingPhase::graphics;

  /// Entered when the closing animation has ended: the title screen.
  std::shared_ptr<flx::State> nextState;

  std::shared_ptr<flx::Sprite> splash;
  std::shared_ptr<flx::Text> loadingText;

  /// The song worker and the image lists, with their Cached flags.
  CachingPhase caching;
  /// Caching has begun (the opening animation ended once).
  bool cacheStart = false;

  std::string_view stateName() const override { return "Startup"; }
  void create() override;
  void update(double elapsed) override;

  /// Binds the save slot "data" and loads the scores, key bindings and
  /// settings from it, filling in the defaults of what it lacks.
  static void loadSave();
  /// Starts caching what is still wanted.
  void preload();
  /// Leaves for the cache settings, which come back to a new loader.
  void openPreloadSettings();
  /// Makes the 0.6 s soda-can pair the transitions of every screen that
  /// uses the defaults.
  static void installDefaultTransitions();

 private:
  /// Whether the splash is in `name` and has finished it. A sheet without
  /// that animation counts as finished, so a broken splash cannot hold the
  /// game at start-up.
  bool splashAt(const std::string& name) const;
  bool splashFinished() const;
  void playSplash(const std::string& name);

  std::string splashAnimation_;
};
