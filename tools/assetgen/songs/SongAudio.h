#pragma once
// The two tracks of a song, rendered from its score: the band
// ("<Song>_Inst.ogg") and both singers ("<Song>_Voices.ogg"). Both are
// exactly beats x 60 / bpm seconds long, beat 0 at the first sample.
#include "audio/StereoBuffer.h"
#include "songs/SongScore.h"

namespace assetgen::songs {

audio::StereoBuffer renderInstrumental(const SongInfo& song, const SongScore& score);
audio::StereoBuffer renderVoices(const SongInfo& song, const SongScore& score);

}  // namespace assetgen::songs
