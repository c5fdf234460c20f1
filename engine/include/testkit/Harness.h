#pragma once
// Runs a game headless for tests: a fresh Engine made current, a Game on a
// ManualClock, fixed-length steps, scripted SDL input and captured traces.
//
//   testkit::Harness h([] { return std::make_shared<MyState>(); });
//   h.step();            // enters MyState and runs its first update
//   h.pressKey(SDLK_RETURN);
//   h.stepFor(0.5);
#include <SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flx/Engine.h"
#include "flx/Game.h"
#include "platform/ManualClock.h"
#include "rt/Trace.h"

namespace flx {
class State;
}

namespace testkit {

class Harness {
 public:
  using StateFactory = std::function<std::shared_ptr<flx::State>()>;
  /// Called after each step with that step's length in seconds (the null
  /// audio driver is pulled here for exactly that virtual time).
  using StepListener = std::function<void(double elapsed)>;

  /// Starts with the state `initialState` makes (an empty State when
  /// none), entered in the first step. autoPause is off.
  explicit Harness(StateFactory initialState = nullptr);
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness();

  flx::Engine& engine() { return *engine_; }
  flx::Game& game() { return *game_; }
  platform::ManualClock& clock() { return clock_; }

  /// The length of a step: 1/updateFramerate with the fixed time step,
  /// else the frame time (default 1/144 s).
  double stepElapsed() const;
  void setFrameTime(double seconds) { frameTime_ = seconds; }

  /// Runs n frames of one step each (posted work, step, draw).
  void step(int n = 1);
  /// Runs steps until at least `seconds` of game time have passed.
  void stepFor(double seconds);

  void addStepListener(StepListener listener);

  /// Scripted input, delivered to the services before the next step.
  void pushEvent(const SDL_Event& event);
  void pressKey(SDL_Keycode key);
  void releaseKey(SDL_Keycode key);
  void moveMouse(int x, int y);
  /// SDL button numbers: SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT.
  void pressMouse(int button = 1);
  void releaseMouse(int button = 1);
  void wheelMouse(int y);
  void setFocus(bool focused);

  /// Trace lines printed while this harness lives.
  const std::vector<std::string>& traces() const { return traces_; }
  bool hasTrace(std::string_view text) const;
  void clearTraces() { traces_.clear(); }

 private:
  void keyEvent(SDL_Keycode key, bool down);
  void mouseButtonEvent(int button, bool down);

  flx::Engine* previousEngine_;
  rt::TraceSink previousSink_;
  std::vector<std::string> traces_;
  platform::ManualClock clock_;
  std::unique_ptr<flx::Engine> engine_;
  std::unique_ptr<flx::Game> game_;
  std::vector<StepListener> stepListeners_;
  double frameTime_ = 1.0 / 144;
  int mouseX_ = 0;
  int mouseY_ = 0;
};

}  // namespace testkit
