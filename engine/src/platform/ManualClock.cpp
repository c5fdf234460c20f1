/*
 * Moves a hand-driven clock by seconds rounded to whole microseconds: 0.5 adds 500000.
 */
#include "platform/ManualClock.h"

#include <cmath>

namespace platform {

void ManualClock::advanceSeconds(double seconds) {
  now_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

}  // namespace platform
