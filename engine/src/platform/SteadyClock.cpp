/*
 * Reads the steady clock in microseconds. Its zero point is arbitrary, so only differences between
 * readings mean anything.
 */
#include "platform/SteadyClock.h"

#include <chrono>

namespace platform {

std::int64_t SteadyClock::nowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
