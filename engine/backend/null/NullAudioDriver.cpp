/*
 * Turns requested seconds into whole frames and mixes them in blocks through one reused buffer,
 * appending to the capture while that is on.
 */
#include "backend/null/NullAudioDriver.h"

#include <algorithm>
#include <cmath>

#include "audio/MixFormat.h"

namespace backend {
namespace {

constexpr std::int64_t kBlockFrames = 1024;

}  // namespace

NullAudioDriver::NullAudioDriver(audio::PlaybackClock::Now now) : Driver(std::make_shared<audio::Mixer>(std::move(now))) {}

void NullAudioDriver::pull(double seconds) {
  // Written this way round, the test also turns away NaN.
  if (!(seconds > 0)) return;
  const double exact = seconds * audio::kMixRate + carry_;
  const auto frames = static_cast<std::int64_t>(std::llround(exact));
  // Rounding to nearest can leave a negative carry: 735.6 frames mixes 736 and carries -0.4, so
  // errors never build up.
  carry_ = exact - static_cast<double>(frames);
  pullFrames(frames);
}

void NullAudioDriver::pullFrames(std::int64_t frames) {
  block_.resize(kBlockFrames * audio::kMixChannels);
  while (frames > 0) {
    const auto n = static_cast<int>(std::min(frames, kBlockFrames));
    mixer()->mix(block_.data(), n);
    if (capturing_) captured_.insert(captured_.end(), block_.begin(), block_.begin() + n * audio::kMixChannels);
    frames -= n;
  }
}

void NullAudioDriver::capture(bool on) { capturing_ = on; }

}  // namespace backend
