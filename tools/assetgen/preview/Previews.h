#pragma once
// `assetgen --preview DIR`: pictures and summaries of a generated tree, for
// a person to look at: every atlas and grid sheet, and per song a waveform
// of both tracks with the beat grid and the chart's notes.
#include <filesystem>

namespace assetgen {

void writePreviews(const std::filesystem::path& gameDir, const std::filesystem::path& outDir);

}  // namespace assetgen
