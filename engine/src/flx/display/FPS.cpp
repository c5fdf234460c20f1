#include "flx/display/FPS.h"

#include <algorithm>

namespace flx {

FPS::FPS(const platform::Clock& clock, double x, double y, std::uint32_t textColor)
    : x(x), y(y), textColor(textColor), clock_(clock) {}

void FPS::enterFrame() {
  constexpr std::int64_t kSecondMicros = 1'000'000;
  const std::int64_t now = clock_.nowMicros();
  // The times only grow, so the frames older than a second are the first
  // ones; dropping them keeps the list's room, so counting allocates
  // nothing once it has seen its fastest second.
  frameTimes_.erase(frameTimes_.begin(),
                    std::upper_bound(frameTimes_.begin(), frameTimes_.end(), now - kSecondMicros));
  frameTimes_.push_back(now);
}

}  // namespace flx
