#pragma once
// Collects the trace lines written while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "rt/Trace.h"

namespace gfxtest {

class TraceCapture {
 public:
  TraceCapture()
      : previous_(rt::setTraceSink([this](const std::string& line) { lines_.push_back(line); })) {}
  ~TraceCapture() { rt::setTraceSink(std::move(previous_)); }

  const std::vector<std::string>& lines() const { return lines_; }
  /// Whether one line holds every one of the pieces.
  bool has(std::initializer_list<std::string_view> pieces) const {
    for (const auto& line : lines_) {
      bool all = true;
      for (auto piece : pieces) all = all && line.find(piece) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
  rt::TraceSink previous_;
};

}  // namespace gfxtest
