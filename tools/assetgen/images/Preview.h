#pragma once
// Contact sheets of the generated art: every atlas and grid sheet laid out
// frame by frame, each labelled with its name, for a person to look over.
#include <filesystem>

namespace assetgen::images {

/// Writes outDir/<key with '/' as '_'>.png for every atlas under
/// gameDir/assets/images and every grid sheet of the catalogue.
void writeImagePreviews(const std::filesystem::path& gameDir, const std::filesystem::path& outDir);

}  // namespace assetgen::images
