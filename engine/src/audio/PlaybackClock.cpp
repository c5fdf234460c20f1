/*
 * Estimates which frame is being heard, from the block last started and the time passed since.
 * Without a time source, the whole block counts as heard at once.
 */
#include "audio/PlaybackClock.h"

#include <algorithm>
#include <chrono>

namespace audio {

std::int64_t PlaybackClock::steadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

PlaybackClock::PlaybackClock(int rate, Now now, Overrun overrun)
    : rate_(rate), now_(std::move(now)), overrun_(overrun) {}

void PlaybackClock::blockStarted(std::int64_t first, int frames, std::optional<std::int64_t> heardFrom) {
  blockFirst_ = first;
  blockFrames_ = frames;
  if (now_) blockTime_ = heardFrom ? *heardFrom : now_();
}

std::int64_t PlaybackClock::heardFrames() {
  std::int64_t heard = blockFirst_ + blockFrames_;
  if (now_) {
    // Time before the block's start counts as zero. At a rate of 48000, 10,000 microseconds give
    // 480 frames.
    const std::int64_t since = std::max<std::int64_t>(0, now_() - blockTime_) * rate_ / 1'000'000;
    heard = blockFirst_ + (overrun_ == Overrun::RUN_ON ? since : std::min(since, blockFrames_));
  }
  // The reported frame never goes back, even when a new block's estimate lies behind the last one.
  lastHeard_ = std::max(lastHeard_, heard);
  return lastHeard_;
}

}  // namespace audio
