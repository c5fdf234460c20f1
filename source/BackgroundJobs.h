#pragma once
// Work the game runs off the main thread: the loaders' song caching. A job
// shares only its done flag with the screen that started it, and every
// thread is joined when the engine shuts down, so closing the window in the
// middle of a load waits for the load instead of leaving a thread writing
// into a torn-down game.
//
//   auto done = G::engine().service<BackgroundJobs>().start([] { ... });
//   if (done->load(std::memory_order_acquire)) ...
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "flx/EngineService.h"

namespace flx {
class Engine;
}

class BackgroundJobs : public flx::EngineService {
 public:
  using Job = std::function<void()>;
  /// Where a job runs. The default gives it a thread of its own; a test
  /// keeps the job and runs it on the frame it chooses.
  using Runner = std::function<void(Job job)>;
  using DoneFlag = std::shared_ptr<const std::atomic<bool>>;

  explicit BackgroundJobs(flx::Engine& engine);
  ~BackgroundJobs() override;

  /// Starts `job`; the flag turns true (release order) once it has ended.
  DoneFlag start(Job job);
  void setRunner(Runner runner) { runner_ = std::move(runner); }

 private:
  Runner runner_;
  std::vector<std::thread> threads_;
};
