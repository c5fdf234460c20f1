/*
 * Turns a corner frequency and a Q into normalised biquad coefficients, which process then applies
 * to one sample at a time. The last two inputs and outputs are kept, so each signal needs its own
 * Filter.
 */
#include "synth/Filter.h"

#include <algorithm>
#include <cmath>

#include "synth/StereoBuffer.h"

namespace assetgen::audio {

namespace {

struct Terms {
  double cosw, alpha;
};

Terms terms(double hz, double q) {
  // The clamp keeps the corner between 10 and 19845 Hz, below half the sample rate.
  const double w = 6.283185307179586 * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Filter Filter::lowPass(double hz, double q) {
  Filter f(0, 0, 0, 0, 0);
  f.retuneLowPass(hz, q);
  return f;
}

// Only the coefficients change; clearing the history here would click in mid-sweep.
void Filter::retuneLowPass(double hz, double q) {
  const auto [c, a] = terms(hz, q);
  const double a0 = 1.0 + a;
  b0_ = (1.0 - c) / 2.0 / a0;
  b1_ = (1.0 - c) / a0;
  b2_ = b0_;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - a) / a0;
}

Filter Filter::highPass(double hz, double q) {
  const auto [c, a] = terms(hz, q);
  const double a0 = 1.0 + a;
  return Filter((1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - a) / a0);
}

Filter Filter::bandPass(double hz, double q) {
  const auto [c, a] = terms(hz, q);
  const double a0 = 1.0 + a;
  return Filter(a / a0, 0.0, -a / a0, -2.0 * c / a0, (1.0 - a) / a0);
}

float Filter::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace assetgen::audio
