#pragma once
// Band-limited oscillators (poly-BLEP for the edges of saw and square), so
// high notes do not alias into whistles. Phase runs in cycles, [0, 1).
#include <cstddef>

namespace assetgen::audio {

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

  /// The next sample at `hz`, in [-1, 1].
  float next(double hz);

 private:
  Wave wave_;
  double phase_;
  double triangleState_ = 0.0;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz), fractional allowed.
double midiToHz(double note);

}  // namespace assetgen::audio
