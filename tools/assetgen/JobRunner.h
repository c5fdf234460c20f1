#pragma once
// Runs a list of jobs on a pool of worker threads. A failing job does not
// stop the others; its message is collected so that one run reports every
// broken asset at once.
#include <string>
#include <vector>

#include "Job.h"

namespace assetgen {

/// Runs every job once on `workers` threads (at least one) and returns one
/// message per failed job, "job NAME: what went wrong", in job order.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, const Output& output, unsigned workers);

}  // namespace assetgen
