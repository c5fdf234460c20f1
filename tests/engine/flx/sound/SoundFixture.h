#pragma once
// A fresh engine whose sounds play on a null output that the test pulls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/SoundBuffer.h"
#include "backend/null/NullAudioDriver.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"

namespace soundtest {

/// Stereo samples all of one value, at 44.1 kHz.
inline std::shared_ptr<const audio::SoundBuffer> constantSound(double ms, float value = 0.5f) {
  const auto frames = static_cast<std::size_t>(ms * 44.1);
  return audio::SoundBuffer::fromPcm("test.ogg", 44100, 2, std::vector<float>(frames * 2, value));
}

class SoundFixture : public testing::Test {
 protected:
  SoundFixture() {
    flx::Engine::setCurrent(&engine);
    flx::G::sound().setDriver(output);
  }
  ~SoundFixture() override { flx::Engine::setCurrent(nullptr); }

  /// The output plays `ms`, then the sound update runs, as in a frame.
  void advance(double ms) {
    output->pull(ms / 1000);
    flx::G::sound().updateSound(ms / 1000);
  }
  /// The left sample most recently mixed.
  float lastLeft() const { return output->captured()[output->captured().size() - 2]; }

  flx::Engine engine;
  std::shared_ptr<backend::NullAudioDriver> output = std::make_shared<backend::NullAudioDriver>();
};

}  // namespace soundtest
