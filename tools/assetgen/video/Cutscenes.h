#pragma once
// The two cutscenes shown before the first week: a short scene with its own
// music, and a placeholder card. Both are 1280 x 720.
#include <filesystem>

namespace assetgen::video {

/// assets/videos/week1cutscene.mp4: 8 s, night falls on the mansion and a
/// soda bottle pops.
void writeWeekOneCutscene(const std::filesystem::path& file);

/// assets/videos/qzvPlaceholderCutscene.mp4: 4 s placeholder card.
void writePlaceholderCutscene(const std::filesystem::path& file);

}  // namespace assetgen::video
