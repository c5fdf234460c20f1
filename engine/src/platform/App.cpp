/*
 * Runs the main loop: each turn hands pending SDL events to the game loop, lets it make a frame,
 * calls the frame listeners and sleeps for what is left of the frame's time. exit() or a quit
 * event ends it, and run() returns the stored exit code.
 */
#include "platform/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "backend/sdl/AudioOutput.h"
#include "backend/sdl/WindowRenderer.h"
#include "rt/Trace.h"

namespace platform {
namespace {
// At this rate or above the loop runs as fast as it can.
constexpr int UNCAPPED_FRAMERATE = 999;
}  // namespace

App::App(const Clock& clock, const std::string& title)
    : clock_(clock), window_(title), renderer_(backend::openWindowRenderer(window_.sdl())) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    gameControllersStarted_ = true;
  } else {
    TRACE("app: gamepads are off, SDL's game controller layer could not start: ", SDL_GetError());
  }
}

App::~App() {
  if (gameControllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void App::addFrameListener(FrameListener listener) {
  frameListeners_.push_back(std::move(listener));
}

const std::shared_ptr<audio::Driver>& App::audio() {
  if (!audio_) audio_ = backend::openAudioOutput();
  return audio_;
}

void App::exit(int code) {
  exitCode_ = code;
  running_ = false;
}

// The deadline counts from the start of the frame, so work already done shortens the sleep. At 60
// frames a second a frame has 16666 microseconds; after 10000 of them, 6666 remain. A late frame
// waits 0.
std::int64_t App::waitMicros(std::int64_t frameStart, std::int64_t now, int framerate) {
  if (framerate <= 0 || framerate >= UNCAPPED_FRAMERATE) return 0;
  const std::int64_t deadline = frameStart + 1000000 / framerate;
  return deadline > now ? deadline - now : 0;
}

bool App::pumpEvents(GameLoop& loop) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) return false;
    loop.onEvent(event);
  }
  return true;
}

int App::run(GameLoop& loop) {
  running_ = true;
  while (running_) {
    const std::int64_t frameStart = clock_.nowMicros();
    if (!pumpEvents(loop)) break;
    loop.frame();
    for (auto& listener : frameListeners_) listener();
    // exit() may have been called during the frame or by a listener; this skips the last sleep.
    if (!running_) break;
    const std::int64_t wait = waitMicros(frameStart, clock_.nowMicros(), loop.drawFramerate());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
  }
  return exitCode_;
}

}  // namespace platform
