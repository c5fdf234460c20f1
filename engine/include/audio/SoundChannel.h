#pragma once
#include <memory>

#include "audio/SoundTransform.h"
#include "audio/Voice.h"

namespace audio {

/// One playback of a raw Sound. Its loudness is its transform alone: the
/// engine's master volume and mute do not apply. A channel that has played
/// to its end stays (silent) until it is stopped or dropped.
class SoundChannel {
 public:
  SoundChannel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundBuffer> buffer, double startTime,
               const SoundTransform& transform);

  /// Milliseconds into the sound.
  double position() const { return voice_.timeMs(); }
  void stop() { voice_.halt(); }
  /// False once stopped or played to its end.
  bool playing() const { return voice_.playing(); }
  const SoundTransform& soundTransform() const { return transform_; }
  void setSoundTransform(const SoundTransform& transform);

 private:
  Voice voice_;
  SoundTransform transform_;
};

}  // namespace audio
