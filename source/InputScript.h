#pragma once
// Drives the real program from a script for the end-to-end test (only when
// QUORVEL_INPUT_SCRIPT names one). Each line waits for a state and a number
// of frames inside it, then sends one key event through SDL's own queue, so
// it takes the same way as a key pressed on a keyboard:
//
//   config::CacheSettings 30 Escape down
//   config::CacheSettings 32 Escape up
//   QuorvelMenu 20 quit
//
// States are named as they name themselves (State::stateName, their class
// name); key names are SDL's ("Return", "Escape", "Up"). Each state entered
// is traced as "entered <name>", so the test can read the path taken.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_keycode.h>

namespace flx {
class Engine;
class State;
}

class InputScript {
 public:
  /// Throws rt::Error naming the file and line when the script cannot be read.
  explicit InputScript(const std::filesystem::path& file);

  /// Call after every frame: traces a newly entered state and sends the
  /// events that are due.
  void afterFrame(const flx::Engine& engine);

 private:
  struct Line {
    std::string state;
    int frame = 0;
    std::optional<SDL_Keycode> key;  // none: quit
    bool down = false;
  };

  std::vector<Line> lines_;
  std::size_t next_ = 0;
  // Weak, so a new state that happens to reuse a freed one's address still
  // counts as new.
  std::weak_ptr<const flx::State> currentState_;
  std::string currentName_;
  int framesInState_ = 0;
};
