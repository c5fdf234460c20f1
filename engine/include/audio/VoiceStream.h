#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/FrameReader.h"

struct _SDL_AudioStream;

namespace audio {

class SoundBuffer;

/// One voice's sound as the mixer wants it (float stereo at 44.1 kHz): the
/// buffer's frames as they are, or converted through SDL_AudioStream when
/// the buffer's rate or channel count differs. Its position counts frames of
/// the source, so a sound's time does not depend on the conversion.
class VoiceStream {
 public:
  explicit VoiceStream(std::shared_ptr<const SoundBuffer> buffer);
  ~VoiceStream();
  VoiceStream(const VoiceStream&) = delete;
  VoiceStream& operator=(const VoiceStream&) = delete;

  /// Writes up to `frames` stereo frames; fewer only at the end.
  int read(float* out, int frames);
  /// Continues from source frame `frame`.
  void seek(std::int64_t frame);
  /// The source frame the next read starts at.
  std::int64_t position() const;

 private:
  int readConverted(float* out, int frames);
  void put(const float* samples, int frames);
  int paddingFrames() const;
  /// Source frames up to the buffer's length after `readSinceStart` more
  /// than the start: a stream whose pages claim a shorter length than its
  /// data ends at that length, where its position stops.
  std::int64_t framesLeft(std::int64_t readSinceStart) const;

  std::shared_ptr<const SoundBuffer> buffer_;
  std::unique_ptr<FrameReader> reader_;
  int feedFrames_;  // source frames per chunk given to the converter
  _SDL_AudioStream* converter_ = nullptr;
  bool flushed_ = false;
  std::int64_t start_ = 0;
  std::int64_t produced_ = 0;  // output frames since the last seek
  std::int64_t fed_ = 0;       // source frames given to the converter since then
  std::vector<float> scratch_;
};

}  // namespace audio
