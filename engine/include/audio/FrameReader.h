#pragma once
#include <cstdint>
#include <memory>

namespace audio {

class SoundBuffer;

/// Reads a sound's frames in order, at the sound's own rate and channel
/// count. Each playing voice has its own reader.
class FrameReader {
 public:
  virtual ~FrameReader() = default;
  /// Writes up to `frames` interleaved frames to `out`; fewer only at the end.
  virtual int read(float* out, int frames) = 0;
  /// Moves to `frame`; past the end, the next read returns nothing.
  virtual void seek(std::int64_t frame) = 0;
};

/// A reader over the decoded samples, or a decoder over the compressed bytes.
std::unique_ptr<FrameReader> openReader(std::shared_ptr<const SoundBuffer> buffer);

}  // namespace audio
