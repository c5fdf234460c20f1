/*
 * Produces one sample per call from a phase counted in cycles, which next advances by hz /
 * kSampleRate after use. Since the phase carries over, the pitch may change on every call without
 * a jump in the wave.
 */
#include "synth/Oscillator.h"

#include <cmath>

#include "synth/StereoBuffer.h"

namespace assetgen::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The poly-BLEP residual that rounds off a jump at phase 0 of width dt.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double pulse(double phase, double dt, double width) {
  double value = phase < width ? 1.0 : -1.0;
  // At phase 0 the correction is -1, so the rising edge passes through 0 instead of leaping from
  // -1 to 1.
  value += blep(phase, dt);
  // Moves the falling edge to phase 0 so that blep can treat it too: width 0.25 and phase 0.25
  // give 1.0, wrapped to 0.
  double shifted = phase + (1.0 - width);
  if (shifted >= 1.0) shifted -= 1.0;
  value -= blep(shifted, dt);
  return value;
}

}  // namespace

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Oscillator::next(double hz) {
  const double dt = hz / kSampleRate;
  double value = 0.0;
  switch (wave_) {
    case Wave::Sine:
      value = std::sin(kTwoPi * phase_);
      break;
    case Wave::Saw:
      value = 2.0 * phase_ - 1.0 - blep(phase_, dt);
      break;
    case Wave::Square:
      value = pulse(phase_, dt, 0.5);
      break;
    case Wave::Pulse25:
      value = pulse(phase_, dt, 0.25);
      break;
    case Wave::Triangle:
      // A leaky integral of the band-limited square is a clean triangle.
      triangleState_ = dt * 4.0 * pulse(phase_, dt, 0.5) + (1.0 - dt) * triangleState_;
      value = triangleState_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

}  // namespace assetgen::audio
