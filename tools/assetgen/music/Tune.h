#pragma once
// A piece of backing music: tempo, bars, key, progression and how busy each
// bar is. The arranger turns it into drums, bass, chords and an optional
// lead line. Beat 0 is the first sample.
#include <cstdint>
#include <vector>

#include "music/Harmony.h"
#include "synth/Tones.h"

namespace assetgen::music {

enum class Kit { Studio, Chip };

struct LeadNote {
  double beat = 0.0;
  double beats = 1.0;
  int midi = 60;
};

struct Tune {
  double bpm = 120.0;
  int bars = 8;
  Key key;
  ChordPlan chords = {0, 5, 2, 6};
  /// Per bar, 0 = chords only, 1 = + kick on every beat and bass,
  /// 2 = + snare, hats and a moving bass, 3 = + sixteenths, arpeggio, crash.
  std::vector<int> energy;
  Kit kit = Kit::Studio;
  bool loops = false;  // the tails past the end wrap to the start
  bool clickEveryBeat = false;
  /// 0: straight eighth hats and bass; 1: off-beat hats, octave bass;
  /// 2: a syncopated bass under straight hats.
  int groove = 0;
  audio::Timbre chordTimbre = audio::Timbre::Pad;
  audio::Timbre leadTimbre = audio::Timbre::Lead;
  std::vector<LeadNote> lead;
  std::uint64_t seed = 1;

  double secondsPerBeat() const { return 60.0 / bpm; }
  double seconds() const { return bars * 4 * secondsPerBeat(); }
  int energyOf(int bar) const;
};

}  // namespace assetgen::music
