#pragma once
// Work the game runs off the main thread: the loaders' song caching. A job
// holds what it captures and reports through its status, which the screen
// that started it polls. A finished job's thread is joined at the next
// step; the engine's shutdown waits for the ones still running, so closing
// the window in the middle of a load waits for the load instead of leaving
// a thread writing into a torn-down game.
//
//   auto status = G::engine().service<BackgroundJobs>().start([] { ... });
//   if (status->load(std::memory_order_acquire) == BackgroundJobs::State::Done) ...
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "flx/core/EngineService.h"

namespace flx {
class Engine;
}

class BackgroundJobs : public flx::EngineService {
 public:
  using Job = std::function<void()>;
  /// Where a job runs. By default it gets a thread of its own; a test keeps
  /// the job and runs it on the frame it chooses.
  using Runner = std::function<void(Job job)>;
  enum class State { Running, Done, Failed };
  using Status = std::shared_ptr<const std::atomic<State>>;

  explicit BackgroundJobs(flx::Engine& engine);
  ~BackgroundJobs() override;

  /// Starts `job`. Its status turns Done (release order) once it has
  /// returned, or Failed, with a trace of what it threw, when anything
  /// escaped it.
  Status start(Job job);
  void setRunner(Runner runner) { runner_ = std::move(runner); }

  /// Threads not joined yet.
  std::size_t threads() const { return threads_.size(); }

  /// Joins the threads whose jobs have ended.
  void beginStep() override;

 private:
  struct Worker {
    std::thread thread;
    Status status;
  };

  Runner runner_;
  std::vector<Worker> threads_;
};
