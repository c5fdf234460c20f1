/*
 * Copies interleaved samples out of a buffer held in memory, moving a frame cursor that read and
 * seek both keep between 0 and the buffer's length.
 */
#include "audio/PcmReader.h"

#include <algorithm>

#include "audio/SoundBuffer.h"

namespace audio {

PcmReader::PcmReader(std::shared_ptr<const SoundBuffer> buffer) : buffer_(std::move(buffer)) {}

int PcmReader::read(float* out, int frames) {
  // With 1000 frames and the cursor at 900, a request for 256 yields 100; at the end it yields 0.
  // `frames` must not be negative.
  const auto count = static_cast<int>(std::clamp<std::int64_t>(buffer_->frames() - cursor_, 0, frames));
  const int channels = buffer_->channels();
  const float* from = buffer_->samples().data() + cursor_ * channels;
  std::copy(from, from + static_cast<std::ptrdiff_t>(count) * channels, out);
  cursor_ += count;
  return count;
}

void PcmReader::seek(std::int64_t frame) { cursor_ = std::clamp<std::int64_t>(frame, 0, buffer_->frames()); }

}  // namespace audio
