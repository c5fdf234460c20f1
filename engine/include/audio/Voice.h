#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "audio/Mixer.h"

namespace audio {

class SoundBuffer;

/// One voice of a mixer, removed when the handle goes. Keeps the mixer and
/// the buffer alive while it exists. Times are milliseconds of the buffer.
class Voice {
 public:
  Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundBuffer> buffer);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void play(double fromMs);
  void halt();
  void setGain(double volume, double pan);
  double timeMs() const;
  bool playing() const;
  /// True once a frame was mixed since the last `play`.
  bool mixedAny() const;
  /// Runs on the main thread, in the mixer's `dispatchEnded`.
  void onEnded(std::function<void()> handler);

  const std::shared_ptr<const SoundBuffer>& buffer() const { return buffer_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::shared_ptr<const SoundBuffer> buffer_;
  Mixer::VoiceId id_;
};

}  // namespace audio
