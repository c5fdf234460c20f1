#pragma once
// The game's root: reads the two command-line switches, makes the engine's
// game object with the start-up loader as its first state and, beside it,
// the hidden frame counter, and traces what it was started with.
#include <memory>
#include <span>
#include <string_view>

#include "flx/core/Game.h"
#include "flx/display/FPS.h"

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
  /// The frame counter at (10, 3) in white, on the engine's display list;
  /// hidden, and the game never shows it. Null while no Main lives.
  static inline std::shared_ptr<flx::FPS> fpsDisplay;

  /// `args` are the command-line arguments after the program name; each
  /// switch must match a whole argument exactly. `clock` must outlive the
  /// engine: the frame counter reads it.
  Main(flx::Engine& engine, const platform::Clock& clock, std::span<const std::string_view> args);
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  flx::Game& game() { return game_; }

 private:
  flx::Game game_;
};
