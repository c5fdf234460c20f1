#pragma once
// The two tracks of a song, rendered from its score: the band
// ("<Song>_Inst.ogg") and both singers ("<Song>_Voices.ogg"). Both are
// exactly beats x 60 / bpm seconds long, beat 0 at the first sample.
// The game plays them added together, so they are mastered as a pair.
#include "songs/SongScore.h"
#include "synth/StereoBuffer.h"

namespace assetgen::songs {

/// Where the sum of a song's tracks peaks at most before encoding:
/// -2.5 dBFS. The encoder overshoots by up to about 0.7 dB on these
/// songs, and the decoded sum must stay under -1 dBFS.
inline constexpr double kTracksPeak = 0.75;

struct SongTracks {
  audio::StereoBuffer instrumental;
  audio::StereoBuffer voices;
};

/// Both tracks, under one gain so that together they peak at kTracksPeak
/// at most.
SongTracks renderTracks(const SongInfo& song, const SongScore& score);

}  // namespace assetgen::songs
