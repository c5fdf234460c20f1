/*
 * Worker threads draw job indices from one shared counter until none are left, and the caller gets
 * the failure messages after all have joined.
 */
#include "JobRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace assetgen {

std::vector<std::string> runJobs(const std::vector<Job>& jobs, const Output& output, unsigned workers) {
  // One slot per job lets threads write without a lock and keeps messages in job order.
  std::vector<std::string> failures(jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run(output);
      } catch (const std::exception& e) {
        failures[i] = "job " + jobs[i].name + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned count = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(jobs.size())));
  for (unsigned i = 0; i < count; ++i) pool.emplace_back(work);
  for (auto& thread : pool) thread.join();
  std::erase(failures, std::string());
  return failures;
}

}  // namespace assetgen
