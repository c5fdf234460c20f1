#pragma once
// The shape of a front-end screen test: the game-core fixture, the shared
// front-end statics at their start values, player one's controls bound from
// the default keys, and screens entered through the engine's own switch.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "PlayerSettings.h"
#include "Startup.h"
#include "UIStateExt.h"
#include "config/KeyBinds.h"
#include "flx/sound/SoundFrontEnd.h"

class MenuTest : public GameTest {
 protected:
  MenuTest() {
    config::KeyBinds::keyCheck();
    PlayerSettings::init();
  }

  /// The soda-can pair that start-up installs for every screen.
  static void useDefaultTransitions() { Startup::installDefaultTransitions(); }

  /// Switches to `state` and runs the frame that enters it.
  template <typename S>
  std::shared_ptr<S> enter(std::shared_ptr<S> state) {
    flx::G::switchState(state);
    h.step();
    return state;
  }

  /// Presses a key for one frame, then lets it go.
  void tap(int key) {
    h.pressFlxKey(key);
    h.step();
    h.releaseFlxKey(key);
  }

  /// Presses the keys together for one frame and lets them go in the next.
  void press(const std::vector<int>& keys) {
    for (int key : keys) h.pressFlxKey(key);
    h.step();
    for (int key : keys) h.releaseFlxKey(key);
    h.step();
  }
  void press(int key) { press(std::vector<int>{key}); }

  /// Sounds of the engine's list that are playing now.
  static int playingSounds() {
    int count = 0;
    flx::G::sound().list.forEachAlive([&](const std::shared_ptr<flx::Sound>& sound) {
      if (sound->playing()) ++count;
    });
    return count;
  }

  /// What the playing sounds of the engine's list play, in list order.
  static std::vector<std::string> playingSources() {
    std::vector<std::string> sources;
    flx::G::sound().list.forEachAlive([&](const std::shared_ptr<flx::Sound>& sound) {
      if (sound->playing()) sources.push_back(sound->source());
    });
    return sources;
  }
  /// Whether a sound's source is the asset `path` (the library may name
  /// it from its own root, "./assets/...").
  static bool isAsset(const std::string& source, const std::string& path) {
    return source == path || source.ends_with("/" + path);
  }
  /// How many playing sounds of the list play the asset `path`.
  static long playingCount(const std::string& path) {
    const std::vector<std::string> sources = playingSources();
    return std::count_if(sources.begin(), sources.end(),
                         [&](const std::string& source) { return isAsset(source, path); });
  }
};
