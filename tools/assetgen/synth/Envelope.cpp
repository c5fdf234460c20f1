/*
 * Computes envelope levels directly from the time, with no state, so they can be asked for in any
 * order.
 */
#include "synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

double heldLevel(const Envelope& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return 1.0 - (1.0 - e.sustain) * (t / e.decay);
  return e.sustain;
}

}  // namespace

float Envelope::at(double t, double held) const {
  if (t < 0.0) return 0.0f;
  if (t < held) return static_cast<float>(heldLevel(*this, t));
  const double since = t - held;
  if (since >= release) return 0.0f;
  // Release starts from the level reached, not from sustain: attack 0.12 held for 0.06 fades from
  // 0.5.
  return static_cast<float>(heldLevel(*this, held) * (1.0 - since / release));
}

float decayTo60(double t, double seconds) { return static_cast<float>(std::exp(-6.907755 * t / seconds)); }

}  // namespace assetgen::audio
