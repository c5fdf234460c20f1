#pragma once
// The one context of a running game: everything G:: reaches lives here. The
// application (or a test) makes an Engine, makes it current, and runs a
// Game on it; every test gets a fresh one.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/EngineService.h"
#include "flx/core/Random.h"
#include "flx/timer/TimerManager.h"
#include "flx/tween/TweenManager.h"

namespace gfx {
class Renderer;
}
namespace platform {
class Window;
}

namespace flx {

class State;

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys the state, the tweens and timers, then the services (newest
  /// first). Stops being current.
  ~Engine();

  /// The engine G:: talks to; null when none runs.
  static Engine* current();
  static void setCurrent(Engine* engine);

  /// The service of type T, created on first use (from Engine& when T has
  /// such a constructor, else default-constructed) and kept for the
  /// engine's life.
  template <typename T>
  T& service() {
    static_assert(std::is_base_of_v<EngineService, T>, "services derive from flx::EngineService");
    if (T* existing = findService<T>()) return *existing;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Engine&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& result = *made;
    addService(std::type_index(typeid(T)), std::move(made));
    return result;
  }

  /// The service of type T if it was created, else null.
  template <typename T>
  T* findService() const {
    auto found = serviceIndex_.find(std::type_index(typeid(T)));
    if (found == serviceIndex_.end()) return nullptr;
    return static_cast<T*>(services_[found->second].get());
  }

  /// Calls fn(EngineService&) on every service in creation order; services
  /// created meanwhile are included.
  template <typename F>
  void forEachService(F&& fn) {
    for (std::size_t i = 0; i < services_.size(); ++i) fn(*services_[i]);
  }

  /// Queues work from any thread; it runs on the main thread at the start
  /// of the next frame.
  void postToMainThread(std::function<void()> task);
  /// Runs the queued work (the game loop calls this once per frame).
  void runPostedTasks();

  /// Where frames are drawn; null draws nothing.
  gfx::Renderer* renderer = nullptr;
  /// The game window; null when headless.
  platform::Window* window = nullptr;

  /// Full screen: the window's when there is one, else a remembered flag.
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);

  /// The game's logical size; never changes during a run.
  int width = 1280;
  int height = 720;
  /// Steps per second of the fixed time step (and the camera lerp's base).
  int updateFramerate = 144;
  /// Frames per second the loop is paced to; 999 is effectively uncapped.
  int drawFramerate = 144;
  bool fixedTimestep = true;
  /// The longest step without a fixed time step, in seconds.
  double maxElapsed = 0.1;
  /// The current step's length in seconds.
  double elapsed = 0;
  /// Stop stepping (and pause the sounds) while the window has no focus.
  bool autoPause = true;

  /// The running state (null before the first frame).
  const std::shared_ptr<State>& state() const { return state_; }
  void setState(std::shared_ptr<State> state) { state_ = std::move(state); }
  /// Records the state to enter at the start of the next frame; the last
  /// request before then wins.
  void requestSwitch(std::shared_ptr<State> next) { requestedState_ = std::move(next); }
  bool switchRequested() const { return requestedState_ != nullptr; }
  std::shared_ptr<State> takeRequestedState() { return std::move(requestedState_); }

  TweenManager& tweens() { return tweens_; }
  TimerManager& timers() { return timers_; }
  /// Stops the timers and tweens `owner` owns, without calling back.
  void cancelOwnedBy(const Basic& owner);
  Random& random() { return random_; }

  /// The camera front-end's default draw list: objects without cameras of
  /// their own (and outside groups with cameras) draw on these.
  CameraList defaultCameras;
  /// The cameras of the group being drawn, or null (see Basic::getCameras).
  const CameraList* drawCamerasOverride = nullptr;

 private:
  void addService(std::type_index type, std::unique_ptr<EngineService> service);

  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, std::size_t> serviceIndex_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  std::shared_ptr<State> state_;
  std::shared_ptr<State> requestedState_;
  bool headlessFullscreen_ = false;
  TweenManager tweens_;
  TimerManager timers_;
  Random random_;
};

}  // namespace flx
