#include "audio/PlaybackClock.h"

#include <algorithm>

namespace audio {

PlaybackClock::PlaybackClock(int rate, Now now) : rate_(rate), now_(std::move(now)) {}

void PlaybackClock::blockStarted(std::int64_t first, int frames) {
  blockFirst_ = first;
  blockFrames_ = frames;
  if (now_) blockTime_ = now_();
}

std::int64_t PlaybackClock::heardFrames() {
  std::int64_t heard = blockFirst_ + blockFrames_;
  if (now_) {
    const std::int64_t since = std::max<std::int64_t>(0, now_() - blockTime_) * rate_ / 1'000'000;
    heard = blockFirst_ + std::min(since, blockFrames_);
  }
  lastHeard_ = std::max(lastHeard_, heard);
  return lastHeard_;
}

}  // namespace audio
