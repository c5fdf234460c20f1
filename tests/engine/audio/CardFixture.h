#pragma once
// A null output taken a block at a time on a clock the test runs, as a
// sound card takes its mix, and tracks whose clicks say where they played.
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/SoundBuffer.h"
#include "backend/null/NullAudioDriver.h"

namespace audiotest {

/// The card takes a block of 512 frames each time the clock reaches the
/// block's first frame; between blocks positions run on with the clock.
class BlockCard {
  // Steady microseconds, shared with the output, which may outlive the card.
  const std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(0);
  std::int64_t nextBlock_ = 0;

  // Rounded up, so the clock reads back the frame.
  static std::int64_t micros(std::int64_t frame) { return (frame * 1'000'000 + 44099) / 44100; }

 public:
  static constexpr int kBlockFrames = 512;

  BlockCard() { output->capture(true); }

  /// Runs the clock to output frame `frame`, handing out the blocks due.
  void runTo(std::int64_t frame) {
    for (; nextBlock_ <= frame; nextBlock_ += kBlockFrames) {
      *now_ = micros(nextBlock_);
      output->pullFrames(kBlockFrames);
    }
    *now_ = micros(frame);
  }

  const std::shared_ptr<backend::NullAudioDriver> output =
      std::make_shared<backend::NullAudioDriver>([now = now_] { return *now; });
};

/// Stereo silence at 44.1 kHz with one full-scale click at frame `at` on
/// `channel` (0 left, 1 right).
inline std::shared_ptr<const audio::SoundBuffer> clickTrack(int frames, std::int64_t at, int channel) {
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
  samples[static_cast<std::size_t>(at) * 2 + channel] = 1.0f;
  return audio::SoundBuffer::fromPcm(channel == 0 ? "left-click.ogg" : "right-click.ogg", 44100, 2,
                                     std::move(samples));
}

/// The first output frame where `channel` of `stereo` clicks; -1 if none.
inline std::int64_t clickAt(const std::vector<float>& stereo, int channel) {
  for (std::size_t i = 0; 2 * i + 1 < stereo.size(); ++i) {
    if (stereo[2 * i + channel] > 0.5f) return static_cast<std::int64_t>(i);
  }
  return -1;
}

}  // namespace audiotest
