#pragma once
// Runs the benchmarks with the console table, keeping each benchmark's mean real time per iteration
// (in the benchmark's unit) by name, for the figures printed after it.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> times;
};

/// Runs the benchmarks the command line selects, then hands their times to
/// `summarise`, which prints the figures that matter.
inline int runWithSummary(int argc, char** argv,
                          const std::function<void(const std::map<std::string, double>&)>& summarise) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summarise(reporter.times);
  benchmark::Shutdown();
  return 0;
}
