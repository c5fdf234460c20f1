#pragma once
// Attack-decay-sustain-release envelope over a note of known length: the
// release starts when the note is let go, so the sound ends at
// length + release.
#include <cstddef>

namespace assetgen::audio {

struct Envelope {
  double attack = 0.005;   // seconds to full level
  double decay = 0.1;      // seconds from full level to the sustain level
  double sustain = 0.7;    // level while held, 0..1
  double release = 0.08;   // seconds to silence after the note is let go

  /// Level at `t` seconds into a note held for `held` seconds.
  float at(double t, double held) const;
  /// Seconds until the note is silent.
  double total(double held) const { return held + release; }
};

/// An exponential decay that falls to -60 dB after `seconds`.
float decayTo60(double t, double seconds);

}  // namespace assetgen::audio
