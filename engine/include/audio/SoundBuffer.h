#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

/// What a sound plays from: float PCM decoded up front (short sounds), or
/// the compressed Ogg Vorbis bytes, decoded while the sound plays (music).
/// Immutable once made and shared by every voice and cache entry using it,
/// so dropping it from a cache never cuts off a sound that is playing.
class SoundBuffer {
 public:
  using Bytes = std::vector<unsigned char>;

  /// `samples` are interleaved, `channels` per frame.
  static std::shared_ptr<const SoundBuffer> fromPcm(std::string source, int sampleRate,
                                                    int channels, std::vector<float> samples);
  /// `bytes` must already be known to open; `frames` is the stream's length.
  static std::shared_ptr<const SoundBuffer> fromOgg(std::string source, int sampleRate,
                                                    int channels, std::int64_t frames,
                                                    std::shared_ptr<const Bytes> bytes);
  /// No data at all: plays as silence that ends at once.
  static std::shared_ptr<const SoundBuffer> silent(std::string source);

  /// The path or name the data came from, for traces.
  const std::string& source() const { return source_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }
  double lengthMs() const { return static_cast<double>(frames_) * 1000.0 / sampleRate_; }
  bool streamed() const { return bytes_ != nullptr; }

  /// The decoded samples; empty for a streamed buffer.
  const std::vector<float>& samples() const { return samples_; }
  /// The compressed stream; null unless streamed.
  const std::shared_ptr<const Bytes>& bytes() const { return bytes_; }

 private:
  SoundBuffer(std::string source, int sampleRate, int channels, std::int64_t frames);

  std::string source_;
  int sampleRate_;
  int channels_;
  std::int64_t frames_;
  std::vector<float> samples_;
  std::shared_ptr<const Bytes> bytes_;
};

}  // namespace audio
