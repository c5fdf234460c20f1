#pragma once
// Runs the real loop: pumps SDL events into the game, runs a frame,
// presents it, calls the per-frame listeners, then sleeps to the next frame
// deadline. Ends on a quit event or exit(code).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/GameLoop.h"

namespace audio {
class Driver;
}

namespace platform {

class App {
 public:
  using FrameListener = std::function<void()>;

  /// `present` shows a drawn frame (the renderer's present); may be empty.
  App(GameLoop& loop, const Clock& clock, std::function<void()> present = nullptr);

  /// Runs until quit or exit(); returns the exit code.
  int run();
  /// Ends the loop after the current frame with `code`.
  void exit(int code = 0);

  /// Called after every game frame (the video bridge uploads frames here).
  void addFrameListener(FrameListener listener);

  /// The sound card (SDL's audio device), opened on first use; sounds play
  /// on it once given to the engine: G::sound().setDriver(app.audio()).
  const std::shared_ptr<audio::Driver>& audio();

  /// The microseconds to wait after a frame that started at frameStart for
  /// `framerate` frames per second; 0 when late or uncapped (999 or more).
  static std::int64_t waitMicros(std::int64_t frameStart, std::int64_t now, int framerate);

 private:
  bool pumpEvents();

  GameLoop& loop_;
  const Clock& clock_;
  std::function<void()> present_;
  std::vector<FrameListener> frameListeners_;
  std::shared_ptr<audio::Driver> audio_;
  bool running_ = false;
  int exitCode_ = 0;
};

}  // namespace platform
