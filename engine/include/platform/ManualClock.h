#pragma once
// A clock that only moves when told to, for deterministic tests.
#include "platform/Clock.h"

namespace platform {

class ManualClock : public Clock {
 public:
  explicit ManualClock(std::int64_t startMicros = 0) : now_(startMicros) {}

  std::int64_t nowMicros() const override { return now_; }
  void advanceMicros(std::int64_t micros) { now_ += micros; }
  void setMicros(std::int64_t micros) { now_ = micros; }
  /// Rounded to the nearest microsecond.
  void advanceSeconds(double seconds);

 private:
  std::int64_t now_;
};

}  // namespace platform
