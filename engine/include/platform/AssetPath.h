#pragma once
// Asset ids are paths relative to the asset root ("assets/images/x.png").
// Some of them are built from text the player or a data file supplies (chart
// names, typed names, dialogue scripts), so every id is checked before it
// touches the file system: it must stay inside the root's assets/ or
// manifest/ folder, whatever it was built from.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What is wrong with `id` as an asset path, or nothing when it may be used.
/// Refused: empty ids, a leading "/", a backslash, a NUL, a ".." component,
/// and anything outside the "assets/" and "manifest/" folders.
std::optional<std::string> assetPathProblem(std::string_view id);

/// `root / id` when the id may be used; otherwise a trace naming the id and
/// the reason, and nothing.
std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view id);

}  // namespace platform
