#pragma once
// The first screen: binds the save slot and loads scores, key bindings and
// settings, installs the game's default transitions, and shows the splash
// while it pre-loads what the three cache switches ask for: song audio on a
// worker thread, one character sheet and one other image per frame on the
// main thread. When everything wanted is cached the splash closes and the
// title screen follows. A switch never saved (or any key pressed while the
// splash opens) leads to the cache settings first.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "BackgroundJobs.h"
#include "flx/SoundFrontEnd.h"
#include "flx/Sprite.h"
#include "flx/State.h"
#include "flx/Text.h"

class Startup : public flx::State {
 public:
  Startup();

  /// Song names as the music files spell them.
  static const std::array<std::string, 13> songs;
  /// Image keys of the character sheets.
  static const std::array<std::string, 13> characters;
  /// Image keys of the other large images.
  static const std::array<std::string, 11> graphics;

  /// Entered when the closing animation has ended: the title screen.
  std::shared_ptr<flx::State> nextState;

  std::shared_ptr<flx::Sprite> splash;
  std::shared_ptr<flx::Text> loadingText;

  bool songsCached = false;
  bool charactersCached = false;
  bool startCachingCharacters = false;
  int charI = 0;
  bool graphicsCached = false;
  bool startCachingGraphics = false;
  int gfxI = 0;
  /// Caching has begun (the opening animation ended once).
  bool cacheStart = false;

  void create() override;
  void update(double elapsed) override;

  /// Starts caching what is still wanted.
  void preload();
  /// The worker's job (also the cache reload's): caches each song's
  /// instrumental, or the file named after the song when it has none,
  /// through `sound`, which the main thread hands over (the worker does not
  /// look up engine services itself).
  static void preloadMusic(flx::SoundFrontEnd& sound);
  /// Leaves for the cache settings, which come back to a new loader.
  void openPreloadSettings();
  /// Makes the 0.6 s soda-can pair the transitions of every screen that
  /// uses the defaults.
  static void installDefaultTransitions();

  /// Caches the image of list[index] (a key under the images folder) and
  /// moves on; false, caching nothing, once the list is done. The reload
  /// screen walks the same lists this way.
  static bool cacheNextImage(std::span<const std::string> list, int& index);

 private:
  /// Whether the splash is in `name` and has finished it. A sheet without
  /// that animation counts as finished, so a broken splash cannot hold the
  /// game at start-up.
  bool splashAt(const std::string& name) const;
  bool splashFinished() const;
  void playSplash(const std::string& name);

  std::string splashAnimation_;
  BackgroundJobs::DoneFlag songWorker_;
};
