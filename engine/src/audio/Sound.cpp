/*
 * Pairs a shared buffer with the act of playing it: each play makes a new channel on the same
 * buffer, so plays can overlap without copying samples.
 */
#include "audio/Sound.h"

#include "audio/SoundBuffer.h"

namespace audio {

Sound::Sound(std::shared_ptr<const SoundBuffer> buffer) : buffer_(std::move(buffer)) {}

double Sound::length() const { return buffer_->lengthMs(); }

std::shared_ptr<SoundChannel> Sound::play(const std::shared_ptr<Mixer>& mixer, double startTime,
                                          const SoundTransform& transform) const {
  return std::make_shared<SoundChannel>(mixer, buffer_, startTime, transform);
}

}  // namespace audio
