#pragma once
#include <cstdint>
#include <vector>

#include "audio/Driver.h"

namespace backend {

/// An output with no sound card: it mixes only when pulled. The test
/// harness pulls exactly the virtual time of each step, so every sound's
/// position follows the virtual clock to the sample. It can keep what it
/// mixed for a test to inspect.
class NullAudioDriver final : public audio::Driver {
 public:
  /// Given a clock, positions run on with it between pulls, as on a sound
  /// card that takes its mix a block at a time.
  explicit NullAudioDriver(audio::PlaybackClock::Now now = {});

  /// Mixes the frames that bring the total to `seconds` more of output
  /// (rounded, with the remainder carried to the next pull).
  void pull(double seconds);
  void pullFrames(std::int64_t frames);

  /// Keeps the mixed stereo samples from now on (or stops keeping them).
  void capture(bool on);
  const std::vector<float>& captured() const { return captured_; }

 private:
  double carry_ = 0;  // fraction of a frame owed to the next pull
  bool capturing_ = false;
  std::vector<float> block_;
  std::vector<float> captured_;
};

}  // namespace backend
