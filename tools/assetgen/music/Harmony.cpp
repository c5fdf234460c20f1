/*
 * Maps scale degrees to MIDI notes and chord plans to bars, using plain integer arithmetic that
 * also accepts degrees below the root.
 */
#include "music/Harmony.h"

namespace assetgen::music {

namespace {

// Rounds down where C++ division rounds towards zero: -1 over 7 gives -1, not 0. Expects a
// positive b.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int Key::note(int degree) const {
  static constexpr std::array<int, 7> majorSteps = {0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> minorSteps = {0, 2, 3, 5, 7, 8, 10};
  const int octave = floorDiv(degree, 7);
  // Lands in 0 to 6 even for negative degrees: -1 in minor on 57 is octave -1, step 6, so 57 - 12
  // + 10 = 55.
  const int inScale = degree - octave * 7;
  return root + octave * 12 + (minor ? minorSteps : majorSteps)[static_cast<std::size_t>(inScale)];
}

std::array<int, 3> triad(int root) { return {root, root + 2, root + 4}; }

bool inTriad(int degree, int root) {
  const int relative = ((degree - root) % 7 + 7) % 7;
  return relative == 0 || relative == 2 || relative == 4;
}

ChordPlan verseAndChorus(const Progression& verse, const Progression& chorus, const std::vector<int>& energy) {
  ChordPlan plan;
  for (std::size_t bar = 0; bar < energy.size(); ++bar) plan.push_back((energy[bar] >= 3 ? chorus : verse)[bar % 4]);
  return plan;
}

int chordOfBar(const ChordPlan& plan, int bar) {
  // Guards the modulo below against a division by zero.
  if (plan.empty()) return 0;
  return plan[static_cast<std::size_t>(bar) % plan.size()];
}

const std::vector<Progression>& progressions(bool minor) {
  // Degrees: 0 = i/I, 3 = iv/IV, 4 = v/V, 5 = VI/vi, 2 = III/iii, 6 = VII.
  static const std::vector<Progression> minorOnes = {{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 4}, {0, 3, 4, 0}};
  static const std::vector<Progression> majorOnes = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 0, 4}, {5, 3, 0, 4}};
  return minor ? minorOnes : majorOnes;
}

}  // namespace assetgen::music
