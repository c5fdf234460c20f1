#pragma once
// Runs a game headless for tests: a fresh Engine made current, a Game on a
// ManualClock, fixed-length steps, scripted SDL input and captured traces.
//
//   testkit::Harness h([] { return std::make_shared<MyState>(); });
//   h.step();            // enters MyState and runs its first update
//   h.pressFlxKey(flx::Key::ENTER);
//   h.stepFor(0.5);
//   h.writePng("frame.png");   // with Rendering::SOFTWARE
#include <SDL_keycode.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flx/core/Engine.h"
#include "flx/core/Game.h"
#include "platform/ManualClock.h"
#include "rt/Trace.h"

namespace backend {
class NullAudioDriver;
class NullRenderer;
}
namespace flx {
class State;
}
namespace gfx {
class Bitmap;
class Renderer;
}

namespace testkit {

class Harness {
 public:
  using StateFactory = std::function<std::shared_ptr<flx::State>()>;
  /// Called before each step with that step's length in seconds (the null
  /// audio driver is pulled here for exactly that virtual time).
  using StepListener = std::function<void(double elapsed)>;

  enum class Rendering {
    NONE,      // no renderer: drawing walks the scene and draws nothing
    RECORD,    // backend::NullRenderer: a draw list to inspect
    SOFTWARE,  // backend::SdlRenderer on a 1280x720 surface: real pixels
  };

  /// Starts with the state `initialState` makes (an empty State when
  /// none), entered in the first step. autoPause is off.
  explicit Harness(StateFactory initialState = nullptr, Rendering rendering = Rendering::NONE);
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

  /// Listeners run before each step with its length: the audio advances by
  /// the step's virtual time, then the game updates.
  void addStepListener(StepListener listener);

  /// The output every sound plays on, pulled for each step's virtual time
  /// (it can capture the mixed samples).
  backend::NullAudioDriver& audio() { return *audio_; }

  /// Null without a renderer.
  gfx::Renderer* renderer() { return renderer_.get(); }
  /// The recording renderer (Rendering::RECORD), else null.
  backend::NullRenderer* recorder();
  /// Draws the current state once more and reads the pixels back (empty
  /// unless Rendering::SOFTWARE).
  gfx::Bitmap renderFrame();
  /// renderFrame() written as a PNG; false (with a trace) when it cannot be.
  bool writePng(const std::string& path);

  /// Scripted input, delivered to the services before the next step.
  void pushEvent(const SDL_Event& event);
  /// By SDL keycode (SDLK_LEFT, SDLK_a...).
  void pressKey(SDL_Keycode key);
  void releaseKey(SDL_Keycode key);
  /// By the game's key code (flx::Key::LEFT, flx::Key::A...); an rt::Error
  /// for a code no SDL key gives.
  void pressFlxKey(int key);
  void releaseFlxKey(int key);
  /// Text as the system's text input gives it (one event per character),
  /// for the text fields; the keys themselves are pressKey's.
  void typeText(std::string_view utf8);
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
  std::unique_ptr<gfx::Renderer> renderer_;
  Rendering rendering_;
  std::unique_ptr<flx::Engine> engine_;
  std::shared_ptr<backend::NullAudioDriver> audio_;
  std::unique_ptr<flx::Game> game_;
  std::vector<StepListener> stepListeners_;
  double frameTime_ = 1.0 / 144;
  // Kept in seconds so that many steps of 1/144 s do not drift on the
  // microsecond clock.
  double virtualSeconds_ = 0;
  int mouseX_ = 0;
  int mouseY_ = 0;
};

}  // namespace testkit
