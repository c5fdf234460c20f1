#pragma once
// Per song: <name>.png, the instrumental (top) and the voices (bottom) as
// level curves over the bar lines, with the hard chart's notes marked, and
// a line of songs.txt: tempo, lengths, note counts and how many chart notes
// fall where the voices start a note.
#include <filesystem>
#include <string>

namespace assetgen {

/// Writes the song's picture into outDir and returns its summary line.
std::string previewSong(const std::filesystem::path& gameDir, const std::filesystem::path& outDir,
                        const std::string& songName);

}  // namespace assetgen
