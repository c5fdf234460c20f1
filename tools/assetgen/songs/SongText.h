#pragma once
// The text files beside a song's charts: meta.txt (the title card) and, for
// the story songs that open with a conversation, dialogue.txt.
#include <optional>
#include <string>

#include "songs/SongCatalogue.h"

namespace assetgen::songs {

/// "Title\nMusic and chart: Composer\n", LF only: the card's strip is as
/// wide as the wider line, counted character by character.
std::string metaText(const SongInfo& song);

/// The song's dialogue script, or nothing for a song that has none.
std::optional<std::string> dialogueText(const SongInfo& song);

}  // namespace assetgen::songs
