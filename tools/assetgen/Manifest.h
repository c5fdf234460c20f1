#pragma once
// manifest/default.json: the list of every file under assets/ with its id,
// path, type and size, plus the registered fonts. It is built by walking
// the finished tree, so the list and the disk cannot differ.
#include <filesystem>
#include <string>

namespace assetgen {

/// The asset type the game asks for: IMAGE, TEXT, MUSIC, SOUND, VIDEO,
/// FONT, or BINARY for anything else. `id` is the path below the root.
std::string assetType(const std::string& id);

/// The manifest text for the tree below `root` (its assets/ folder).
std::string buildManifest(const std::filesystem::path& root);

/// Writes buildManifest(root) to root/manifest/default.json.
void writeManifest(const std::filesystem::path& root);

}  // namespace assetgen
