/*
 * Renders a note by subtractive synthesis: two oscillators are summed, passed through a low-pass
 * whose corner falls with time, and shaped by an envelope. The timbre picks a Recipe that holds
 * all the settings, and tone runs one loop for every timbre. Oscillators and filter are local, so
 * notes do not affect each other.
 */
#include "synth/Tones.h"

#include <cmath>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/StereoBuffer.h"

namespace assetgen::audio {

namespace {

// The recipes below fill this by position, so reordering fields would silently swap numbers.
struct Recipe {
  Wave wave;
  Wave second;
  double detuneCents;  // the second oscillator's pitch offset
  double secondLevel;
  Envelope envelope;
  double cutoff;       // low-pass corner at the attack, Hz
  double cutoffEnd;    // ... after the filter's decay
  double cutoffDecay;  // seconds
  double vibrato;      // semitones
};

// A detune of -1200 cents is an octave down, and 1902 is about three times the frequency. A
// secondLevel of 0 mutes the second oscillator. Where sustain is 0, the note dies away while still
// held: Pluck is silent after 0.252 s.
Recipe recipe(Timbre timbre) {
  switch (timbre) {
    case Timbre::Bass:
      return {Wave::Saw, Wave::Square, -1200.0, 0.5, {0.004, 0.15, 0.6, 0.05}, 1800.0, 350.0, 0.12, 0.0};
    case Timbre::ChipBass:
      return {Wave::Triangle, Wave::Triangle, 0.0, 0.0, {0.001, 0.05, 0.9, 0.02}, 12000.0, 12000.0, 1.0, 0.0};
    case Timbre::Pad:
      return {Wave::Saw, Wave::Saw, 9.0, 1.0, {0.12, 0.4, 0.6, 0.35}, 1400.0, 900.0, 0.6, 0.0};
    case Timbre::Pluck:
      return {Wave::Saw, Wave::Square, 5.0, 0.4, {0.002, 0.25, 0.0, 0.05}, 5000.0, 600.0, 0.15, 0.0};
    case Timbre::Lead:
      return {Wave::Saw, Wave::Pulse25, 7.0, 0.6, {0.01, 0.2, 0.7, 0.08}, 4200.0, 2200.0, 0.3, 0.15};
    case Timbre::ChipLead:
      return {Wave::Pulse25, Wave::Pulse25, 0.0, 0.0, {0.001, 0.08, 0.7, 0.03}, 14000.0, 14000.0, 1.0, 0.2};
    case Timbre::Bell:
      return {Wave::Sine, Wave::Sine, 1902.0, 0.35, {0.001, 0.6, 0.0, 0.3}, 9000.0, 9000.0, 1.0, 0.0};
    case Timbre::Organ:
      return {Wave::Sine, Wave::Triangle, 1200.0, 0.5, {0.02, 0.1, 0.85, 0.1}, 6000.0, 6000.0, 1.0, 0.0};
  }
  return recipe(Timbre::Lead);
}

}  // namespace

std::vector<float> tone(Timbre timbre, double midiNote, double held) {
  const Recipe r = recipe(timbre);
  std::vector<float> out(framesOf(r.envelope.total(held)));
  Oscillator a(r.wave);
  // A different starting phase keeps two equal waves from beginning in step.
  Oscillator b(r.second, 0.37);
  Filter filter = Filter::lowPass(r.cutoff);
  const double hz = midiToHz(midiNote);
  const double ratio = std::pow(2.0, r.detuneCents / 1200.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double wobble = r.vibrato > 0.0 && t > 0.15 ? r.vibrato * std::sin(6.283185307179586 * 5.5 * t) : 0.0;
    const double f = hz * std::pow(2.0, wobble / 12.0);
    const double raw = a.next(f) + r.secondLevel * b.next(f * ratio);
    // The corner is recomputed every 32 frames, about 0.7 ms, to save work. Frame 0 is included,
    // so it is set before the first sample. For Bass it falls from 1800 to about 883 Hz after 0.12
    // s.
    if (i % 32 == 0) filter.retuneLowPass(r.cutoffEnd + (r.cutoff - r.cutoffEnd) * std::exp(-t / r.cutoffDecay));
    // Dividing by the summed levels keeps the mix in the range of a single oscillator.
    out[i] = filter.process(static_cast<float>(raw / (1.0 + r.secondLevel))) * r.envelope.at(t, held);
  }
  return out;
}

}  // namespace assetgen::audio
