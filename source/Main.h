#pragma once
// The game's root: reads the two command-line switches, makes the engine's
// game object with the start-up loader as its first state, and traces what
// it was started with.
#include <span>
#include <string_view>

#include "flx/Game.h"

namespace flx {
class Engine;
}
namespace platform {
class Clock;
}

class Main {
 public:
  /// "-novid": only echoed to the trace.
  static inline bool novid = false;
  /// "-glimbymode": every missed note ends the program with code 0.
  static inline bool glimbymode = false;

  /// `args` are the command-line arguments after the program name; each
  /// switch must match a whole argument exactly.
  Main(flx::Engine& engine, const platform::Clock& clock, std::span<const std::string_view> args);

  flx::Game& game() { return game_; }

 private:
  flx::Game game_;
};
