/*
 * Decides whether an asset id may become a file path, and joins it to the root only if it may. The
 * check looks at the text alone and never at the disk, so an accepted id may still name no file.
 */
#include "platform/AssetPath.h"

#include "rt/Trace.h"

namespace platform {

std::optional<std::string> assetPathProblem(std::string_view id) {
  if (id.empty()) return "the path is empty";
  if (id.front() == '/') return "the path is absolute";
  if (id.find('\\') != std::string_view::npos) return "the path holds a backslash";
  if (id.find('\0') != std::string_view::npos) return "the path holds a NUL character";
  bool first = true;
  std::size_t start = 0;
  // The <= lets an id ending in '/' yield its last, empty part. "assets/a" has size 8: start goes
  // 0, 7, 9, and 9 ends the loop.
  while (start <= id.size()) {
    std::size_t end = id.find('/', start);
    if (end == std::string_view::npos) end = id.size();
    std::string_view part = id.substr(start, end - start);
    if (part == "..") return "the path climbs out of its folder (\"..\")";
    // Only the first part is held to the two folder names, and as a whole: "assetsX/a" is refused.
    if (first && part != "assets" && part != "manifest") {
      return "the path lies outside assets/ and manifest/";
    }
    first = false;
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view id) {
  if (auto problem = assetPathProblem(id)) {
    // An id with a NUL is printed up to it, so the trace stays readable.
    TRACE("refused asset path \"", id.substr(0, id.find('\0')), "\": ", *problem);
    return std::nullopt;
  }
  return root / std::filesystem::path(std::string(id));
}

}  // namespace platform
