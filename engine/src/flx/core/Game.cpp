#include "flx/core/Game.h"

#include <SDL_events.h>

#include <algorithm>

#include "flx/core/Engine.h"
#include "flx/core/State.h"

namespace flx {
namespace {
constexpr double MICROS_PER_SECOND = 1e6;
}  // namespace

Game::Game(Engine& engine, const platform::Clock& clock, StateFactory initialState, int gameWidth,
           int gameHeight, double, int updateFramerate, int drawFramerate, bool,
           bool startFullscreen)
    : engine_(engine),
      clock_(clock),
      initialState_(std::move(initialState)),
      startFullscreen_(startFullscreen),
      lastFrameMicros_(clock.nowMicros()) {
  // The logical size is fixed; zoom and the splash screen have no meaning
  // here (the renderer letterboxes, and there is no splash).
  engine_.width = gameWidth > 0 ? gameWidth : 1280;
  engine_.height = gameHeight > 0 ? gameHeight : 720;
  engine_.updateFramerate = updateFramerate;
  engine_.drawFramerate = drawFramerate;
}

void Game::onEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
  }
  engine_.forEachService([&](EngineService& service) { service.onEvent(event); });
}

void Game::setFocus(bool focused) {
  if (!focused && engine_.autoPause && !paused_) {
    paused_ = true;
    engine_.forEachService([](EngineService& service) { service.onFocusLost(); });
  } else if (focused && paused_) {
    paused_ = false;
    // The time spent without focus is not game time.
    lastFrameMicros_ = clock_.nowMicros();
    accumulatorMicros_ = 0;
    engine_.forEachService([](EngineService& service) { service.onFocusGained(); });
  }
}

int Game::drawFramerate() const { return engine_.drawFramerate; }

bool Game::frame() {
  engine_.runPostedTasks();
  const std::int64_t now = clock_.nowMicros();
  const std::int64_t frameMicros = now - lastFrameMicros_;
  lastFrameMicros_ = now;
  if (paused_) return false;
  runSteps(frameMicros);
  draw();
  return true;
}

void Game::runSteps(std::int64_t frameMicros) {
  if (!engine_.fixedTimestep) {
    step(std::min(static_cast<double>(frameMicros) / MICROS_PER_SECOND, engine_.maxElapsed));
    return;
  }
  const double stepMicros = MICROS_PER_SECOND / engine_.updateFramerate;
  // Capped so that a slow frame is not caught up all at once; never below
  // one step, or a high draw rate (999) would never step at all.
  const double capMicros =
      std::max((2000.0 / engine_.drawFramerate - 1) * 1000.0, stepMicros);
  accumulatorMicros_ = std::min(accumulatorMicros_ + static_cast<double>(frameMicros), capMicros);
  while (accumulatorMicros_ >= stepMicros) {
    step(1.0 / engine_.updateFramerate);
    accumulatorMicros_ -= stepMicros;
  }
}

void Game::step(double elapsed) {
  if (!started_) {
    started_ = true;
    if (!engine_.switchRequested()) {
      engine_.requestSwitch(initialState_ ? initialState_() : std::make_shared<State>());
    }
  }
  // A state that asks for a switch in its create is left before its first
  // update: the next one is entered at once.
  while (engine_.switchRequested()) applySwitch();
  engine_.elapsed = elapsed;
  engine_.forEachService([](EngineService& service) { service.beginStep(); });
  engine_.forEachService([&](EngineService& service) { service.updateSound(elapsed); });
  engine_.timers().update(elapsed);
  engine_.tweens().update(elapsed);
  if (std::shared_ptr<State> state = engine_.state()) state->tryUpdate(elapsed);
  engine_.forEachService([&](EngineService& service) { service.afterStateUpdate(elapsed); });
}

void Game::applySwitch() {
  std::shared_ptr<State> next = engine_.takeRequestedState();
  engine_.forEachService([](EngineService& service) { service.onStateSwitch(); });
  engine_.tweens().clear();
  engine_.timers().clear();
  if (std::shared_ptr<State> old = engine_.state()) old->destroy();
  engine_.setState(next);
  next->create();
}

void Game::draw() {
  std::shared_ptr<State> state = engine_.state();
  if (!state || !state->exists || !state->visible) return;
  engine_.forEachService([](EngineService& service) { service.beginDraw(); });
  state->draw();
  engine_.forEachService([](EngineService& service) { service.endDraw(); });
}

}  // namespace flx
