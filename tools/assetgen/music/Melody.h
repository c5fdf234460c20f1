#pragma once
// Sung phrases: two bars of melody over the progression, written on the
// sixteenth-note grid (16 steps a bar). A call is composed from a rhythm
// and the chord tones; the answer keeps the call's rhythm and varies its
// pitches, so the two singers trade the same tune.
#include <vector>

#include "music/Harmony.h"
#include "synth/Random.h"

namespace assetgen::music {

struct PhraseNote {
  int step = 0;    // from the phrase start
  int length = 1;  // steps
  int degree = 0;  // scale degree
};

struct PhraseStyle {
  double eighths = 0.55;     // chance of a note on an off-beat eighth
  double sixteenths = 0.12;  // chance of a note on an odd sixteenth
  int lowest = -2;           // melody range in scale degrees
  int highest = 9;
};

/// A two-bar call whose first bar is `bar` of the song (for the chords).
std::vector<PhraseNote> composeCall(audio::Random& random, const ChordPlan& chords, int bar, const PhraseStyle& style);

/// The answer to a call, two bars later over the same chords.
std::vector<PhraseNote> composeAnswer(audio::Random& random, const std::vector<PhraseNote>& call,
                                      const ChordPlan& chords, int bar, const PhraseStyle& style);

}  // namespace assetgen::music
