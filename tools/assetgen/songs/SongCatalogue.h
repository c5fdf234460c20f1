#pragma once
// Every song the game can reach: its chart name, tempo, length, cast and
// the stretches its scripted events need (breaks, louder parts).
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::songs {

/// Beats [from, to) of a song.
struct BeatSpan {
  int from = 0;
  int to = 0;
  bool contains(double beat) const { return beat >= from && beat < to; }
};

/// A stretch whose arrangement is fixed: 0 = chords only ... 3 = full.
struct EnergySpan {
  BeatSpan beats;
  int energy = 2;
};

struct SongInfo {
  std::string name;    // the chart's "song", spelled as the music files are
  std::string folder;  // lower case: assets/data/<folder>/
  double bpm = 120.0;
  int beats = 128;
  std::string player1, player2, gf, stage;
  std::vector<BeatSpan> rests;       // no singing (a scripted break)
  std::vector<EnergySpan> energy;    // later spans win over earlier ones
  bool onlyNormalChart = false;      // the fallback chart has no difficulties
  bool dataChart = false;            // an extra "-data" chart for free play

  double seconds() const { return beats * 60.0 / bpm; }
  /// A seed from the name, so each song keeps its tune when others change.
  std::uint64_t seed() const;
};

const std::vector<SongInfo>& songCatalogue();

/// The song of that chart name; throws for an unknown one.
const SongInfo& findSong(const std::string& name);

}  // namespace assetgen::songs
