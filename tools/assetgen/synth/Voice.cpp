/*
 * Sings one syllable by sending a buzzing oscillator plus breath noise through three parallel
 * band-passes, one per formant. The vowel sets their centres and gains; the consonant sets a noise
 * burst and how fast the voice opens. syllable turns text into that pair, and sing renders it with
 * the pitch glide and vibrato.
 */
#include "synth/Voice.h"

#include <array>
#include <cmath>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Random.h"
#include "synth/StereoBuffer.h"

namespace assetgen::audio {

namespace {

// Index k in both arrays refers to the same band.
struct Formants {
  std::array<double, 3> hz;
  std::array<double, 3> gain;
};

Formants formants(Vowel vowel) {
  switch (vowel) {
    case Vowel::A:
      return {{800, 1150, 2900}, {1.0, 0.5, 0.25}};
    case Vowel::E:
      return {{400, 2000, 2800}, {1.0, 0.35, 0.2}};
    case Vowel::I:
      return {{300, 2250, 3000}, {1.0, 0.3, 0.2}};
    case Vowel::O:
      return {{450, 800, 2830}, {1.0, 0.6, 0.15}};
    case Vowel::U:
      return {{325, 700, 2700}, {1.0, 0.4, 0.1}};
  }
  return formants(Vowel::A);
}

// How a consonant starts the syllable: a noise burst (its length, colour
// and level) and how long the voiced part takes to open up.
struct Onset {
  double noiseSeconds;
  double noiseHz;
  double noiseLevel;
  double openSeconds;
};

// Consonants on a shared return sound alike, except that they seed the noise differently. An
// unlisted character, like 0, gets no burst and a quick opening.
Onset onset(char consonant) {
  switch (consonant) {
    case 'b':
    case 'v':
      return {0.006, 600, 0.3, 0.02};
    case 'd':
    case 'l':
      return {0.008, 3000, 0.4, 0.015};
    case 'p':
      return {0.015, 900, 0.8, 0.012};
    case 't':
      return {0.02, 4500, 0.8, 0.01};
    case 'k':
      return {0.025, 2200, 0.9, 0.012};
    case 'h':
      return {0.05, 1500, 0.5, 0.04};
    case 's':
      return {0.08, 6500, 0.7, 0.02};
    case 'm':
    case 'n':
      return {0.0, 0, 0.0, 0.05};
    default:
      return {0.0, 0, 0.0, 0.008};
  }
}

}  // namespace

Syllable syllable(std::string_view text) {
  // Text without a vowel keeps A, and the last letter of each kind wins: "ko" gives 'k' and O,
  // while empty text gives a plain A.
  Syllable s{0, Vowel::A};
  for (char c : text) {
    switch (c) {
      case 'a': s.vowel = Vowel::A; break;
      case 'e': s.vowel = Vowel::E; break;
      case 'i': s.vowel = Vowel::I; break;
      case 'o': s.vowel = Vowel::O; break;
      case 'u': s.vowel = Vowel::U; break;
      default: s.consonant = c; break;
    }
  }
  return s;
}

std::vector<float> sing(const Singer& singer, Syllable syl, double fromNote, double toNote, double held) {
  const Onset start = onset(syl.consonant);
  // The consonant's opening time is the attack, so an 'h' swells over 40 ms and a 't' over 10.
  const Envelope envelope{start.openSeconds, 0.12, 0.75, 0.03};
  std::vector<float> out(framesOf(envelope.total(held)));
  const Formants f = formants(syl.vowel);
  std::array<Filter, 3> bands = {Filter::bandPass(f.hz[0] * singer.formantScale, 6.0),
                                 Filter::bandPass(f.hz[1] * singer.formantScale, 10.0),
                                 Filter::bandPass(f.hz[2] * singer.formantScale, 14.0)};
  // The 1000 Hz only gives the filter a valid corner; with no burst it is never run.
  Filter burst = Filter::bandPass(start.noiseHz > 0 ? start.noiseHz : 1000.0, 1.5);
  // Nasal consonants hum through a low-pass before the mouth opens.
  Filter hum = Filter::lowPass(400.0);
  Oscillator source(singer.source);
  // Seeding from the start note and consonant makes a repeated syllable render identically.
  Random random(static_cast<std::uint64_t>(fromNote * 1000.0) + static_cast<std::uint64_t>(syl.consonant));
  // Short notes glide for at most half their held time, so 0.1 s gives 50 ms and the target pitch
  // is still reached. A held time of 0 gives no glide and no division.
  const double glide = std::min(0.08, held * 0.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double note = t < glide ? fromNote + (toNote - fromNote) * (t / glide) : toNote;
    // Vibrato stays off for 0.12 s and reaches full depth at 0.32 s, so short syllables keep a
    // steady pitch.
    const double depth = singer.vibrato * std::min(1.0, std::max(0.0, (t - 0.12) / 0.2));
    const double hz = midiToHz(note + depth * std::sin(6.283185307179586 * 5.6 * t));
    const float noise = static_cast<float>(random.signedUnit());
    const float excitation = source.next(hz) + noise * static_cast<float>(singer.breath);
    float voiced = 0.0f;
    for (std::size_t k = 0; k < 3; ++k) voiced += bands[k].process(excitation) * static_cast<float>(f.gain[k]);
    if (syl.consonant == 'm' || syl.consonant == 'n') {
      // Crossfades from hum to vowel: at 25 ms of the 50 ms opening each has half its weight.
      const double mix = std::min(1.0, t / start.openSeconds);
      voiced = static_cast<float>(voiced * mix + hum.process(excitation) * 0.5 * (1.0 - mix));
    }
    float value = voiced * 2.2f * envelope.at(t, held);
    if (t < start.noiseSeconds) {
      // The burst is added after the envelope, which is still near 0 at this point and would
      // swallow the consonant.
      value += burst.process(noise) * static_cast<float>(start.noiseLevel * (1.0 - t / start.noiseSeconds));
    }
    out[i] = value;
  }
  return out;
}

}  // namespace assetgen::audio
