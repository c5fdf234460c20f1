#pragma once
#include <cstdint>

#include "audio/Driver.h"

namespace backend {

/// Plays the mix on the default audio device: SDL calls back on its audio
/// thread for each block of float stereo at 44.1 kHz, and the callback
/// mixes it. Positions run on between blocks with the steady clock. When no
/// device opens (no sound card), SDL's dummy output takes the mix at the
/// same pace, so sound positions and endings still follow real time.
class SdlAudioDriver final : public audio::Driver {
 public:
  /// `blockFrames`: frames per callback, a trade of latency for overhead.
  explicit SdlAudioDriver(int blockFrames = 512);
  ~SdlAudioDriver() override;

  /// The SDL output driver in use ("pulseaudio", "dummy", ...).
  const char* outputName() const;
  /// Frames per callback that the device settled on.
  int blockFrames() const { return blockFrames_; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  bool open(int blockFrames);

  std::uint32_t device_ = 0;
  int blockFrames_ = 0;
};

}  // namespace backend
