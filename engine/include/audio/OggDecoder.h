#pragma once
#include <memory>
#include <string>

#include "audio/FrameReader.h"
#include "audio/SoundBuffer.h"

struct OggVorbis_File;

namespace audio {

/// Decodes an Ogg Vorbis stream held in memory (libvorbisfile over memory
/// callbacks). Damaged pages met while reading are skipped as silence and
/// traced once with the source and the time they were met.
class OggDecoder final : public FrameReader {
 public:
  OggDecoder(std::string source, std::shared_ptr<const SoundBuffer::Bytes> bytes);
  ~OggDecoder() override;
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  /// False when the stream did not open; `error()` then says why.
  bool ok() const { return open_; }
  const std::string& error() const { return error_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }

  int read(float* out, int frames) override;
  void seek(std::int64_t frame) override;

 private:
  static std::size_t readBytes(void* to, std::size_t size, std::size_t count, void* self);
  static int seekBytes(void* self, std::int64_t offset, int whence);
  static long tellBytes(void* self);

  std::string source_;
  std::shared_ptr<const SoundBuffer::Bytes> bytes_;
  std::size_t cursor_ = 0;
  std::unique_ptr<OggVorbis_File> file_;
  bool open_ = false;
  bool failed_ = false;
  bool damageTraced_ = false;
  std::string error_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace audio
