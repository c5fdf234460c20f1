#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace audio {

/// How far the listener has heard the mix, in output frames. A sound card
/// takes the mix block by block; between blocks the position runs on with
/// the steady clock, never past the block handed out and never backwards,
/// so a position read every frame moves smoothly instead of jumping by a
/// block (a resync rule on the vocals would otherwise fire on the jitter).
/// Without a clock, what was mixed counts as heard at once: the null driver
/// mixes exactly the virtual time of each step.
class PlaybackClock {
 public:
  /// Microseconds from a steady clock.
  using Now = std::function<std::int64_t()>;

  /// Whether the position may run past the block last handed out. A card
  /// plays only what it was given; an output that plays on the clock (the
  /// paced one) makes up a late block's time from when it was due, so its
  /// position runs on with the clock while its thread is late, instead of
  /// standing still and then jumping.
  enum class Overrun { STOP_AT_BLOCK_END, RUN_ON };

  PlaybackClock(int rate, Now now, Overrun overrun = Overrun::STOP_AT_BLOCK_END);

  /// The steady clock, for an output that plays in real time.
  static std::int64_t steadyMicros();

  /// A block of `frames` starting at output frame `first` was handed out;
  /// it is heard from `heardFrom` (steady microseconds, not in the future;
  /// now when not given).
  void blockStarted(std::int64_t first, int frames, std::optional<std::int64_t> heardFrom = std::nullopt);
  std::int64_t heardFrames();

 private:
  int rate_;
  Now now_;
  Overrun overrun_;
  std::int64_t blockFirst_ = 0;
  std::int64_t blockFrames_ = 0;
  std::int64_t blockTime_ = 0;
  std::int64_t lastHeard_ = 0;
};

}  // namespace audio
