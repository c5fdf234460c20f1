#pragma once
#include <memory>

#include "audio/FrameReader.h"

namespace audio {

/// Reads the samples of a buffer decoded up front.
class PcmReader final : public FrameReader {
 public:
  explicit PcmReader(std::shared_ptr<const SoundBuffer> buffer);
  int read(float* out, int frames) override;
  void seek(std::int64_t frame) override;

 private:
  std::shared_ptr<const SoundBuffer> buffer_;
  std::int64_t cursor_ = 0;
};

}  // namespace audio
