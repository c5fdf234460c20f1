/*
 * Installs itself as the trace sink, gathers lines under a lock and restores the previous sink
 * when destroyed, so nested captures must end in reverse order.
 */
#pragma once
// Collects trace lines while it lives.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Trace.h"

namespace audiotest {

class TraceCapture {
 public:
  TraceCapture()
      : previous_(rt::setTraceSink([this](const std::string& line) {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
        })) {}
  ~TraceCapture() { rt::setTraceSink(std::move(previous_)); }

  std::string all() {
    std::lock_guard lock(mutex_);
    std::string joined;
    for (const auto& line : lines_) joined += line + "\n";
    return joined;
  }

 private:
  // The mutex and the lines precede previous_, whose initialiser installs the sink that uses them.
  std::mutex mutex_;
  std::vector<std::string> lines_;
  rt::TraceSink previous_;
};

}  // namespace audiotest
