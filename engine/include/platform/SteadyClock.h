#pragma once
// The monotonic system clock, in microseconds.
#include "platform/Clock.h"

namespace platform {

class SteadyClock : public Clock {
 public:
  std::int64_t nowMicros() const override;
};

}  // namespace platform
