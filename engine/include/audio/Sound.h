#pragma once
#include <memory>

#include "audio/SoundChannel.h"

namespace audio {

class Mixer;
class SoundBuffer;

/// A loaded sound played on channels of its own, outside the engine's sound
/// list (the free-play preview works this way).
class Sound {
 public:
  explicit Sound(std::shared_ptr<const SoundBuffer> buffer);

  /// Milliseconds.
  double length() const;
  /// Plays once from `startTime` ms on `mixer`.
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<Mixer>& mixer, double startTime = 0,
                                     const SoundTransform& transform = {}) const;
  const std::shared_ptr<const SoundBuffer>& buffer() const { return buffer_; }

 private:
  std::shared_ptr<const SoundBuffer> buffer_;
};

}  // namespace audio
