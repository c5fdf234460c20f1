#pragma once
// Runs the real loop: pumps SDL events into the game, runs a frame (the
// renderer shows it when the frame ends), calls the per-frame listeners,
// then sleeps to the next frame deadline. Ends on a quit event or exit(code).
//
// The program's entry wires it to the engine, made after the App so that
// it is gone before the App shuts SDL down:
//   platform::SteadyClock clock;
//   platform::App app(clock, title);
//   flx::Engine engine;
//   flx::Engine::setCurrent(&engine);
//   flx::installDefaultServices(engine);
//   engine.renderer = &app.renderer();
//   engine.window = &app.window();
//   G::sound().setDriver(app.audio());
//   flx::Game game(engine, clock, [] { return std::make_shared<Startup>(); });
//   return app.run(game);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/GameLoop.h"
#include "platform/Window.h"

namespace audio {
class Driver;
}
namespace gfx {
class Renderer;
}

namespace platform {

class App {
 public:
  using FrameListener = std::function<void()>;

  /// Opens the window under `title` and its renderer (no vsync: the loop
  /// paces itself; a null one on SDL's dummy video, see
  /// backend::openWindowRenderer) and starts SDL's game controller layer,
  /// so that the gamepad service opens the pads already plugged in. Throws
  /// rt::Error when SDL cannot open the window; without game controllers
  /// the game runs on, with a trace.
  App(const Clock& clock, const std::string& title);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Window& window() { return window_; }
  gfx::Renderer& renderer() { return *renderer_; }

  /// Runs `loop` until quit or exit(); returns the exit code. An
  /// rt::ExitRequest or rt::Error thrown by the game passes through to the
  /// program's entry.
  int run(GameLoop& loop);
  /// Ends the loop after the current frame with `code`.
  void exit(int code = 0);

  /// Called after every game frame (the video bridge uploads frames here).
  void addFrameListener(FrameListener listener);

  /// The sound card (SDL's audio device), or without one an output paced
  /// by the steady clock (see backend::openAudioOutput), opened on first
  /// use; sounds play on it once given to the engine:
  /// G::sound().setDriver(app.audio()).
  const std::shared_ptr<audio::Driver>& audio();

  /// The microseconds to wait after a frame that started at frameStart for
  /// `framerate` frames per second; 0 when late or uncapped (999 or more).
  static std::int64_t waitMicros(std::int64_t frameStart, std::int64_t now, int framerate);

 private:
  bool pumpEvents(GameLoop& loop);

  const Clock& clock_;
  Window window_;
  // Declared after the window: it is destroyed before the window it draws into.
  std::unique_ptr<gfx::Renderer> renderer_;
  std::vector<FrameListener> frameListeners_;
  std::shared_ptr<audio::Driver> audio_;
  bool gameControllersStarted_ = false;
  bool running_ = false;
  int exitCode_ = 0;
};

}  // namespace platform
