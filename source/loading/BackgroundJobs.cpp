#include "loading/BackgroundJobs.h"

#include <algorithm>
#include <exception>

#include "rt/Trace.h"

namespace {

// An error cannot reach the program's entry from a worker; it is traced and
// the job still ends, so the screen waiting for it moves on.
BackgroundJobs::State run(const BackgroundJobs::Job& job) {
  try {
    job();
    return BackgroundJobs::State::Done;
  } catch (const std::exception& error) {
    TRACE("background job failed: ", error.what());
  } catch (...) {
    TRACE("background job failed: it threw something that is no exception object");
  }
  return BackgroundJobs::State::Failed;
}

}  // namespace

BackgroundJobs::BackgroundJobs(flx::Engine&) {}

BackgroundJobs::~BackgroundJobs() {
  for (Worker& worker : threads_) worker.thread.join();
}

BackgroundJobs::Status BackgroundJobs::start(Job job) {
  auto status = std::make_shared<std::atomic<State>>(State::Running);
  Job reporting = [status, job = std::move(job)] { status->store(run(job), std::memory_order_release); };
  if (runner_) {
    runner_(std::move(reporting));
  } else {
    threads_.push_back({std::thread(std::move(reporting)), status});
  }
  return status;
}

void BackgroundJobs::beginStep() {
  std::erase_if(threads_, [](Worker& worker) {
    if (worker.status->load(std::memory_order_acquire) == State::Running) return false;
    worker.thread.join();
    return true;
  });
}
