#include "BackgroundJobs.h"

#include "flx/Engine.h"
#include "flx/SoundFrontEnd.h"
#include "rt/Trace.h"

#include <exception>

BackgroundJobs::BackgroundJobs(flx::Engine& engine) {
  // Services are torn down newest first: making sure the sound front end is
  // older keeps it alive until every job that caches through it is joined.
  engine.service<flx::SoundFrontEnd>();
  runner_ = [this](Job job) { threads_.emplace_back(std::move(job)); };
}

BackgroundJobs::~BackgroundJobs() {
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

BackgroundJobs::DoneFlag BackgroundJobs::start(Job job) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  runner_([done, job = std::move(job)] {
    // An error cannot reach the program's entry from here; it is reported
    // and the job still ends, so the screen waiting for it moves on.
    try {
      job();
    } catch (const std::exception& e) {
      TRACE("background job failed: ", e.what());
    }
    done->store(true, std::memory_order_release);
  });
  return done;
}
