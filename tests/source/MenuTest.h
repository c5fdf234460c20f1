#pragma once
// The shape of a front-end screen test: the game-core fixture, the shared
// front-end statics at their start values, player one's controls bound from
// the default keys, and screens entered through the engine's own switch.
#include <memory>
#include <vector>

#include "GameTest.h"
#include "PlayerSettings.h"
#include "Startup.h"
#include "UIStateExt.h"
#include "config/KeyBinds.h"
#include "flx/SoundFrontEnd.h"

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

  /// Sounds of the engine's list that are playing now.
  static int playingSounds() {
    int count = 0;
    flx::G::sound().list.forEachAlive([&](const std::shared_ptr<flx::Sound>& sound) {
      if (sound->playing()) ++count;
    });
    return count;
  }
};
