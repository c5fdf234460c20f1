/*
 * Holds one sound either as decoded samples or as still encoded bytes, along with its rate,
 * channels and length. Each factory fills in one of the two forms before handing the buffer out as
 * const.
 */
#include "audio/SoundBuffer.h"

#include <utility>

namespace audio {

SoundBuffer::SoundBuffer(std::string source, int sampleRate, int channels, std::int64_t frames)
    : source_(std::move(source)), sampleRate_(sampleRate), channels_(channels), frames_(frames) {}

std::shared_ptr<const SoundBuffer> SoundBuffer::fromPcm(std::string source, int sampleRate,
                                                        int channels, std::vector<float> samples) {
  // Counted in frames, before the samples are moved away: 7 stereo samples make 3 frames.
  // `channels` must not be zero.
  const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
  std::shared_ptr<SoundBuffer> buffer(new SoundBuffer(std::move(source), sampleRate, channels, frames));
  buffer->samples_ = std::move(samples);
  return buffer;
}

std::shared_ptr<const SoundBuffer> SoundBuffer::fromOgg(std::string source, int sampleRate,
                                                        int channels, std::int64_t frames,
                                                        std::shared_ptr<const Bytes> bytes) {
  std::shared_ptr<SoundBuffer> buffer(new SoundBuffer(std::move(source), sampleRate, channels, frames));
  buffer->bytes_ = std::move(bytes);
  return buffer;
}

std::shared_ptr<const SoundBuffer> SoundBuffer::silent(std::string source) {
  // Zero frames, but a real rate and channel count, so code that divides by them still works.
  return fromPcm(std::move(source), 44100, 2, {});
}

}  // namespace audio
