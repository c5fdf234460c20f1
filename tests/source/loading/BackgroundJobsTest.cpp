/*
 * Starts jobs on worker threads through the engine's BackgroundJobs service and checks how each
 * one ends and when its thread is joined. The tests poll the status that start returns until it
 * leaves Running, then step the harness, because failure traces and joined threads are looked for
 * only after a step.
 */
#include "loading/BackgroundJobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "testkit/Harness.h"

namespace {

class BackgroundJobsTest : public ::testing::Test {
 protected:
  BackgroundJobs& jobs() { return h.engine().service<BackgroundJobs>(); }

  /// Waits (a bounded time) until the job has ended.
  static BackgroundJobs::State ended(const BackgroundJobs::Status& status) {
    // Bounded at 5000 sleeps of at least 1 ms, so a stuck job comes back as Running and fails the
    // caller's comparison instead of looping here forever.
    for (int i = 0; i < 5000 && status->load(std::memory_order_acquire) == BackgroundJobs::State::Running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status->load(std::memory_order_acquire);
  }

  testkit::Harness h;
};

TEST_F(BackgroundJobsTest, AJobReportsWhetherItReturnedOrThrew) {
  struct Case {
    const char* name;
    BackgroundJobs::Job job;
    BackgroundJobs::State state;
    const char* trace;
  };
  const Case cases[] = {
      {"returns", [] {}, BackgroundJobs::State::Done, nullptr},
      {"throws an exception", [] { throw std::runtime_error("disk gone"); }, BackgroundJobs::State::Failed,
       "background job failed: disk gone"},
      {"throws something else", [] { throw 42; }, BackgroundJobs::State::Failed, "no exception object"},
  };
  for (const Case& c : cases) {
    // Keeps a trace of the preceding case from satisfying this one's check.
    h.clearTraces();
    EXPECT_EQ(ended(jobs().start(c.job)), c.state) << c.name;
    h.step();
    if (c.trace != nullptr) {
      EXPECT_TRUE(h.hasTrace(c.trace)) << c.name;
    }
  }
}

TEST_F(BackgroundJobsTest, AThreadIsJoinedAtTheFirstStepAfterItsJobEnded) {
  std::atomic<bool> release{false};
  // The job spins until release is set, so its thread is certain to be still running at the first
  // step.
  const BackgroundJobs::Status status = jobs().start([&release] {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  h.step();
  EXPECT_EQ(jobs().threads(), 1U) << "still running";

  release.store(true);
  ASSERT_EQ(ended(status), BackgroundJobs::State::Done);
  EXPECT_EQ(jobs().threads(), 1U) << "joined by a step, not by the worker";
  h.step();
  EXPECT_EQ(jobs().threads(), 0U);
}

}  // namespace
