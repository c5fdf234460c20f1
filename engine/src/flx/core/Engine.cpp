/*
 * Owns what a running game shares: its state, timers, tweens, services and the tasks posted to the
 * main thread. One engine at a time can be current, and current() returns null when there is none.
 */
#include "flx/core/Engine.h"

#include "flx/core/State.h"
#include "platform/Window.h"

namespace flx {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
  // Tweens and timers may hold callbacks into the state; drop them first.
  tweens_.clear();
  timers_.clear();
  if (std::shared_ptr<State> running = std::move(state_)) running->destroy();
  requestedState_ = nullptr;
  // Destroying the state may have started new tweens or timers, so both are emptied again.
  tweens_.clear();
  timers_.clear();
  while (!services_.empty()) services_.pop_back();
  // Comes last, because objects destroyed above still find the engine through current() to cancel
  // what they own.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

void Engine::cancelOwnedBy(const Basic& owner) {
  timers_.cancelOwnedBy(owner);
  tweens_.cancelOwnedBy(owner);
}

void Engine::setCurrent(Engine* engine) { currentEngine = engine; }

bool Engine::fullscreen() const {
  return window != nullptr ? window->fullscreen() : headlessFullscreen_;
}

void Engine::setFullscreen(bool fullscreen) {
  if (window != nullptr) {
    window->setFullscreen(fullscreen);
  } else {
    headlessFullscreen_ = fullscreen;
  }
}

void Engine::postToMainThread(std::function<void()> task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Engine::runPostedTasks() {
  std::vector<std::function<void()>> tasks;
  {
    // The lock covers only the swap, so a task may post another without deadlock; that one waits
    // for the next call.
    std::lock_guard lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (auto& task : tasks) task();
}

void Engine::addService(std::type_index type, std::unique_ptr<EngineService> service) {
  serviceIndex_.emplace(type, services_.size());
  services_.push_back(std::move(service));
}

}  // namespace flx
