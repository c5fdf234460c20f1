#pragma once
// The one note sequence of a song. The voices track sings exactly these
// notes and every chart is drawn from them, so what the player hits is what
// they hear. Sections are 16 steps (one bar); the singers trade two-bar
// phrases, the opponent first.
#include <vector>

#include "music/Harmony.h"
#include "songs/SongCatalogue.h"

namespace assetgen::songs {

enum class Singer { Opponent, Player };

struct SungNote {
  int step = 0;    // sixteenths from the song start
  int length = 1;  // steps until the next note of this singer (or the rest)
  int midi = 60;
  int degree = 0;  // scale degree: decides the lane
  Singer singer = Singer::Opponent;
  bool harmony = false;  // the other singer joining a phrase's last note
};

struct SongScore {
  music::Key key;
  music::ChordPlan chords;  // one chord per bar
  std::vector<Singer> sectionOwner;  // per 16-step section
  std::vector<SungNote> notes;       // ordered by step
  /// Per bar, how busy the band is (see music::Tune::energy).
  std::vector<int> energy;
};

SongScore scoreSong(const SongInfo& song);

/// The lane 0..3 of a note (left, down, up, right), from its pitch.
int laneOf(const SungNote& note);

}  // namespace assetgen::songs
