#pragma once
// Keys, scale degrees and the chord progressions the pieces are built on.
// Melodies are written in scale degrees so that one tune fits any key.
#include <array>
#include <vector>

namespace assetgen::music {

struct Key {
  int root = 57;  // MIDI note of degree 0
  bool minor = true;

  /// MIDI note of a scale degree; degree 7 is the octave, negative below.
  int note(int degree) const;
};

/// Four chords (the scale degree of each root), one per bar, repeating.
using Progression = std::array<int, 4>;

/// The chord root of every bar; a plan shorter than the piece repeats.
using ChordPlan = std::vector<int>;

/// One chord per bar: the chorus progression in the bars whose energy is
/// 3 (the loud ones), the verse progression elsewhere.
ChordPlan verseAndChorus(const Progression& verse, const Progression& chorus, const std::vector<int>& energy);

/// The chord of `bar` in a plan (repeating when the plan is shorter).
int chordOfBar(const ChordPlan& plan, int bar);

/// The scale degrees of the triad on `root` (root, third, fifth).
std::array<int, 3> triad(int root);

/// True when `degree` belongs to the triad on `root` (in any octave).
bool inTriad(int degree, int root);

/// A few progressions that sound like pop songs in a minor or major key.
const std::vector<Progression>& progressions(bool minor);

}  // namespace assetgen::music
