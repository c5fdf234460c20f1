#pragma once
// Collects the trace lines written while it lives, from any thread (sound
// and dialog workers trace too), and gives the previous sink back after.
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/Trace.h"

namespace testsupport {

class TraceCapture {
 public:
  TraceCapture()
      : previous_(rt::setTraceSink([this](const std::string& line) {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
        })) {}
  ~TraceCapture() { rt::setTraceSink(std::move(previous_)); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  /// The lines so far, oldest first.
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  /// Every line so far, each ended by "\n".
  std::string all() const {
    std::lock_guard lock(mutex_);
    std::string joined;
    for (const auto& line : lines_) joined += line + "\n";
    return joined;
  }

  /// Whether one line holds every one of the pieces.
  bool has(std::initializer_list<std::string_view> pieces) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
      bool all = true;
      for (auto piece : pieces) all = all && line.find(piece) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  rt::TraceSink previous_;
};

}  // namespace testsupport
