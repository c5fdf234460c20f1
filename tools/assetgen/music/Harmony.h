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

/// The scale degrees of the triad on `root` (root, third, fifth).
std::array<int, 3> triad(int root);

/// True when `degree` belongs to the triad on `root` (in any octave).
bool inTriad(int degree, int root);

/// A few progressions that sound like pop songs in a minor or major key.
const std::vector<Progression>& progressions(bool minor);

}  // namespace assetgen::music
