#pragma once
// Charts drawn from a song's score: {"song": {...}} with one section per
// bar. Easy keeps the notes on the beat and the held ones, normal adds the
// off-beat eighths and the joined harmonies, hard (and the free-play
// "-data" chart) keeps every sung note.
#include <string>
#include <vector>

#include "songs/SongScore.h"

namespace assetgen::songs {

enum class Difficulty { Easy, Normal, Hard, Data };

/// The file-name suffix: "-easy", "", "-hard", "-data".
std::string suffixOf(Difficulty difficulty);

/// The difficulties a song has charts for.
std::vector<Difficulty> difficultiesOf(const SongInfo& song);

/// Whether a chart of this difficulty asks for the note.
bool chartKeeps(const SungNote& note, Difficulty difficulty);

/// The chart file's text (compact JSON, as the chart editor writes it).
std::string chartText(const SongInfo& song, const SongScore& score, Difficulty difficulty);

}  // namespace assetgen::songs
