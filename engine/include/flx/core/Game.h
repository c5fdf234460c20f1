#pragma once
// The game object: owns the frame loop on an Engine.
//
// A frame: run posted work; then one or more steps (fixed time step: as
// many 1/updateFramerate steps as the real time allows, from an accumulator
// capped at 2000/drawFramerate - 1 ms; otherwise one step of the real frame
// time, capped at maxElapsed); then draw. A step applies a requested switch
// (again while the entered state's create asks for another, so such a state
// is never updated), then runs input, sound, timers, tweens, the state and
// the cameras.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/GameLoop.h"

namespace flx {

class Engine;
class State;

class Game : public platform::GameLoop {
 public:
  using StateFactory = std::function<std::shared_ptr<State>()>;

  /// A gameWidth of 0 or less means 1280, a gameHeight of 0 or less 720. The
  /// initial state is made and entered in the first step.
  Game(Engine& engine, const platform::Clock& clock, StateFactory initialState, int gameWidth = 0,
       int gameHeight = 0, double zoom = 1, int updateFramerate = 144, int drawFramerate = 144,
       bool skipSplash = true, bool startFullscreen = false);

  Engine& engine() { return engine_; }

  /// Window focus handling (autoPause), then the services.
  void onEvent(const SDL_Event& event) override;
  /// One frame by the clock, as described above.
  bool frame() override;
  int drawFramerate() const override;

  /// One update step of `elapsed` seconds.
  void step(double elapsed);
  /// Draws the running state through the services' draw hooks.
  void draw();

  /// True while the window has no focus and autoPause holds the game.
  bool paused() const { return paused_; }
  void setFocus(bool focused);

  /// Whether the game starts fullscreen (read by the application).
  bool startFullscreen() const { return startFullscreen_; }

 private:
  void applySwitch();
  /// Runs the steps a frame of frameMicros real time allows.
  void runSteps(std::int64_t frameMicros);

  Engine& engine_;
  const platform::Clock& clock_;
  StateFactory initialState_;
  bool startFullscreen_;
  bool paused_ = false;
  bool started_ = false;
  std::int64_t lastFrameMicros_ = 0;
  double accumulatorMicros_ = 0;
};

}  // namespace flx
