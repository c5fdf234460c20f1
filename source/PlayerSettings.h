#pragma once
// The player slot: a number and the input actions that belong to it. The
// game has one, player 1, made at start-up. Its keyboard is always bound;
// gamepad 0 carries either the game layout (while a song plays) or the menu
// layout, switched at fixed moments by gameControls / menuControls.
#include <memory>

#include "Controls.h"
#include "KeyboardScheme.h"

class PlayerSettings {
 public:
  /// The controls are named "player" + id and bound from the saved keys.
  PlayerSettings(int id, KeyboardScheme scheme);

  const int id;
  const std::shared_ptr<Controls> controls;

  /// Rebuilds the keyboard bindings.
  void setKeyboardScheme(KeyboardScheme scheme);

  static inline int numPlayers = 0;
  static inline std::shared_ptr<PlayerSettings> player1;
  /// What every screen reads its input through; an rt::Error before init.
  static Controls& player1Controls();

  /// Makes player 1 once; with a gamepad plugged in, gives pad 0 the menu
  /// layout. Run after the saved key names were filled in.
  static void init();
  /// Pad 0 to the game layout of Config::controllerScheme.
  static void gameControls();
  /// Pad 0 to the menu layout.
  static void menuControls();
};
