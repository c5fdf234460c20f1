#pragma once
// Where the game loop reads the time: microseconds from an arbitrary start.
// The real loop uses SteadyClock; tests use ManualClock and move it by hand.
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMicros() const = 0;
};

}  // namespace platform
