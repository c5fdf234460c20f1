#pragma once
// Drives the program the end-to-end tests run (ScriptedMain.cpp: the real
// program's entry, with the script QUORVEL_INPUT_SCRIPT names). Each line
// waits for a state and a number of frames inside it, then does one thing:
// sends a key or mouse event through SDL's own queue, so it takes the same
// way as a key pressed on a keyboard, asks the program to end, or traces
// what the game is at:
//
//   config::CacheSettings 30 Escape down
//   config::CacheSettings 32 Escape up
//   ChartingState 10 mouse 700 380       (moves to a window point)
//   ChartingState 12 mouse-left down     (mouse-middle, mouse-right)
//   ChartingState 13 mouse-left up
//   PlayState 400 report                 (traces the song position, the notes)
//   GameOverSubstate 30 Return down
//   PlayState#2 10 Escape down
//   QuorvelMenu 20 quit
//
// States are named as they name themselves (State::stateName, their class
// name); key names are SDL's ("Return", "Escape", "Up", "Left Ctrl"). A
// sub-state open on the state (a pause menu) is waited for by its own name,
// and its frames count from its opening; the state's frames count again from
// 0 when the sub-state closes. Each state entered is traced as "entered
// <name>" and each sub-state opened as "opened <name>", so the test can read
// the path taken.
//
// A screen written "PlayState#2" is the second screen of that name entered
// or opened in the run, where a plain name takes the one showing: a story
// week enters one play state after another, and a line for the next one
// must not fire in the one still playing. Lines are taken in order, each
// waiting for its screen: a key whose press opens another screen goes up in
// a line of that screen.
#include <SDL_keycode.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace flx {
class Engine;
class State;
}  // namespace flx

class InputScript {
 public:
  /// Throws rt::Error naming the file and line when the script cannot be read.
  explicit InputScript(const std::filesystem::path& file);

  /// Call after every frame: traces a newly entered state or opened sub-state
  /// and does what is due.
  void afterFrame(const flx::Engine& engine);

 private:
  enum class Action { Key, MouseMove, MouseButton, Report, Quit };
  struct Line {
    std::string state;
    int entry = 0;  // 0: any entry of the state
    int frame = 0;
    Action action = Action::Quit;
    SDL_Keycode key = SDLK_UNKNOWN;
    int button = 0;  // SDL_BUTTON_LEFT...
    bool down = false;
    int x = 0;
    int y = 0;
  };

  void run(const Line& line);

  /// The screen showing: the state, or the sub-state open on it.
  struct Shown {
    // Weak, so a new state that happens to reuse a freed one's address still
    // counts as new.
    std::weak_ptr<const flx::State> screen;
    std::string name;
    int entry = 0;
  };

  /// Follows `screen` into `shown`, tracing `verb` and counting it when it
  /// is a new one.
  void follow(const std::shared_ptr<const flx::State>& screen, Shown& shown, std::string_view verb);

  std::vector<Line> lines_;
  std::size_t next_ = 0;
  std::map<std::string, int> entries_;  // by screen name
  Shown state_;
  Shown subState_;
  std::weak_ptr<const flx::State> showing_;
  int framesShown_ = 0;
  // Button events carry the pointer's place, as SDL's own do.
  int mouseX_ = 0;
  int mouseY_ = 0;
};
