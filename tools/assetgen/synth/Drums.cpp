/*
 * Builds each drum hit sample by sample into a mono vector and keeps no state between calls.
 * drumHit seeds a generator, then hands fixed settings to a helper or, for the click, sums two
 * sines on the spot. In kick, noiseHit and chip the length in seconds sets both the buffer size
 * and how fast the level falls, so changing it reshapes the sound as well as cutting it. As the
 * generator is seeded afresh, the same drum and seed give the same samples.
 */
#include "synth/Drums.h"

#include <algorithm>
#include <cmath>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Random.h"
#include "synth/StereoBuffer.h"

namespace assetgen::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The pitch slides exponentially: from 160 towards 48 it is near 89 Hz after 1/28 s. Because hz
// changes on every frame, phase is accumulated in cycles; computing it as hz * t would bend the
// pitch wrongly.
std::vector<float> kick(double from, double to, double length) {
  std::vector<float> out(framesOf(length));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = to + (from - to) * std::exp(-t * 28.0);
    phase += hz / kSampleRate;
    // The beater's click, ramped in over half a millisecond: a hit that
    // starts at full level is heard as a crackle (and breaks a loop seam).
    const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.5 : 0.0;
    const double rampIn = std::min(1.0, t / 0.0005);
    out[i] = static_cast<float>((std::sin(kTwoPi * phase) + click) * rampIn * decayTo60(t, length));
  }
  return out;
}

// The filter is taken by value, so running it leaves the caller's copy alone. The tone is decayed
// twice, over half the length and again with the whole hit, so it reaches -60 dB at a third of the
// length, about 67 ms for the 0.2 s snare.
std::vector<float> noiseHit(Random& random, Filter filter, double length, double tone, double toneHz, double attack) {
  std::vector<float> out(framesOf(length));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // An attack of 0 never reaches the division, as t is not below 0.
    const double rise = t < attack ? t / attack : 1.0;
    const double noise = filter.process(static_cast<float>(random.signedUnit()));
    const double body = tone * std::sin(kTwoPi * toneHz * t) * decayTo60(t, length * 0.5);
    out[i] = static_cast<float>((noise + body) * rise * decayTo60(t, length));
  }
  return out;
}

std::vector<float> clap(Random& random) {
  // Three quick bursts then a tail: hands that do not meet at once.
  std::vector<float> out(framesOf(0.25));
  Filter band = Filter::bandPass(1200.0, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double level = decayTo60(t - 0.02, 0.2);
    // The bursts cover the first 30 ms without a gap and replace the tail's level there, which
    // would exceed 1 before 20 ms. Each falls from 1.2 to about 0.12; then the tail takes over at
    // about 0.71.
    for (double burst : {0.0, 0.01, 0.02}) {
      if (t >= burst && t < burst + 0.01) level = decayTo60(t - burst, 0.03) * 1.2;
    }
    out[i] = static_cast<float>(band.process(static_cast<float>(random.signedUnit())) * level * 2.0);
  }
  return out;
}

std::vector<float> chip(Wave wave, double fromNote, double toNote, double length, bool noise, Random& random) {
  std::vector<float> out(framesOf(length));
  Oscillator osc(wave);
  float held = 0.0f;
  // A coarse sample-and-hold gives the 8-bit hiss; finer for the hat.
  const std::size_t hold = length < 0.05 ? 2 : 10;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double level = 1.0 - t / length;
    if (noise) {
      // One random sign lasts for hold frames: 10 gives 4410 steps a second, 2 gives 22050.
      if (i % hold == 0) held = random.unit() < 0.5 ? -1.0f : 1.0f;
      out[i] = static_cast<float>(held * level * level * 0.6);
    } else {
      // The glide runs in semitones, not Hz.
      const double note = toNote + (fromNote - toNote) * std::exp(-t * 30.0);
      out[i] = static_cast<float>(osc.next(midiToHz(note)) * level * 0.8);
    }
  }
  return out;
}

}  // namespace

std::vector<float> drumHit(Drum drum, std::uint64_t seed) {
  // Adding the drum's number gives drums with the same seed different noise: seed 1 makes 7920 for
  // Snare and 7921 for Clap.
  Random random(seed * 7919 + static_cast<std::uint64_t>(drum));
  switch (drum) {
    case Drum::Kick:
      return kick(160.0, 48.0, 0.35);
    case Drum::Snare:
      return noiseHit(random, Filter::highPass(1500.0), 0.2, 0.8, 190.0, 0.001);
    case Drum::Clap:
      return clap(random);
    case Drum::HatClosed:
      return noiseHit(random, Filter::highPass(7000.0), 0.045, 0.0, 0.0, 0.0005);
    case Drum::HatOpen:
      return noiseHit(random, Filter::highPass(6000.0), 0.3, 0.0, 0.0, 0.001);
    case Drum::Crash:
      return noiseHit(random, Filter::highPass(4000.0, 0.5), 1.6, 0.0, 0.0, 0.002);
    case Drum::Click: {
      // A short bright tick with a woody body: easy to hear on every beat.
      std::vector<float> out(framesOf(0.05));
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] = static_cast<float>((std::sin(kTwoPi * 2000.0 * t) * 0.7 + std::sin(kTwoPi * 800.0 * t) * 0.5) *
                                    decayTo60(t, 0.05));
      }
      return out;
    }
    case Drum::ChipKick:
      return chip(Wave::Square, 60.0, 28.0, 0.15, false, random);
    case Drum::ChipSnare:
      return chip(Wave::Square, 0, 0, 0.12, true, random);
    case Drum::ChipHat:
      return chip(Wave::Square, 0, 0, 0.035, true, random);
  }
  // Reached only by a value that is no enumerator; mixing the empty vector adds nothing.
  return {};
}

}  // namespace assetgen::audio
