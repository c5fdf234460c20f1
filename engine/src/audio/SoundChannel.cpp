/*
 * Plays one buffer through its own voice from construction on. The gain is set before the start,
 * so playback begins with the requested volume and pan.
 */
#include "audio/SoundChannel.h"

namespace audio {

SoundChannel::SoundChannel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundBuffer> buffer,
                           double startTime, const SoundTransform& transform)
    : voice_(std::move(mixer), std::move(buffer)), transform_(transform) {
  voice_.setGain(transform_.volume, transform_.pan);
  voice_.play(startTime);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  voice_.setGain(transform_.volume, transform_.pan);
}

}  // namespace audio
