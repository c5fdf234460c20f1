#pragma once
#include <thread>
#include <vector>

#include "audio/Driver.h"

namespace backend {

/// An output with no sound card that still plays in real time: its own
/// thread takes each block from the mixer when the steady clock reaches the
/// block's first frame, so music time follows the wall clock as on a card.
/// Positions run on with the same clock, also past the last block while
/// the thread is late (it makes that time up from the due times). Going, it stops
/// its thread within a block's time.
class PacedAudioDriver final : public audio::Driver {
 public:
  explicit PacedAudioDriver(int blockFrames = 512);

  int blockFrames() const { return blockFrames_; }

 private:
  void run(const std::stop_token& stop);

  const int blockFrames_;
  std::vector<float> block_;  // the thread's only
  std::jthread thread_;       // last: it starts once the rest is built
};

}  // namespace backend
