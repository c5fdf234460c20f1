#pragma once
#include <cstdint>

#include "audio/Driver.h"

namespace backend {

/// Plays the mix on SDL's default audio output: SDL calls back on its audio
/// thread for each block of float stereo at 44.1 kHz, and the callback
/// mixes it. Positions run on between blocks with the steady clock.
/// `openAudioOutput` uses it only on a sound card.
class SdlAudioDriver final : public audio::Driver {
 public:
  /// `blockFrames`: frames per callback, a trade of latency for overhead.
  /// When no device opens it traces why, and mixes nothing.
  explicit SdlAudioDriver(int blockFrames = 512);
  ~SdlAudioDriver() override;

  /// True when a device opened on a real output, not on one of SDL's
  /// stand-ins ("dummy", "disk").
  bool onSoundCard() const;
  /// The SDL output driver in use ("pulseaudio", "dummy", ...).
  const char* outputName() const;
  /// Frames per callback that the device settled on (0 when none opened).
  int blockFrames() const { return blockFrames_; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  bool open(int blockFrames);

  std::uint32_t device_ = 0;
  int blockFrames_ = 0;
};

}  // namespace backend
