/*
 * Walks the finished assets folder and turns it, with the registered fonts, into JSON text that is
 * then written beside it. The walk reads the disk, so every asset must be in place before it
 * starts.
 */
#include "Manifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "fonts/FontFiles.h"
#include "rt/Error.h"

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string assetType(const std::string& id) {
  if (endsWith(id, ".png")) return "IMAGE";
  if (endsWith(id, ".xml") || endsWith(id, ".txt") || endsWith(id, ".json")) return "TEXT";
  // An .ogg outside the music and sounds folders matches no later suffix and ends as BINARY.
  if (endsWith(id, ".ogg")) {
    if (startsWith(id, "assets/music/")) return "MUSIC";
    if (startsWith(id, "assets/sounds/")) return "SOUND";
  }
  if (endsWith(id, ".mp4")) return "VIDEO";
  if (endsWith(id, ".ttf") || endsWith(id, ".otf")) return "FONT";
  return "BINARY";
}

std::string buildManifest(const std::filesystem::path& root) {
  std::vector<std::pair<std::string, std::uintmax_t>> files;
  const std::filesystem::path assets = root / "assets";
  if (!std::filesystem::is_directory(assets)) throw rt::Error("no assets folder in " + root.string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file()) continue;
    // Ids start with "assets/" and use forward slashes, the form assetType's prefix tests expect.
    files.emplace_back(entry.path().lexically_relative(root).generic_string(), entry.file_size());
  }
  // Directory iteration has no fixed order; sorting by id gives the same text for the same tree.
  std::sort(files.begin(), files.end());

  nlohmann::ordered_json manifest;
  manifest["format"] = 1;
  auto& list = manifest["assets"] = nlohmann::ordered_json::array();
  for (const auto& [id, bytes] : files) {
    list.push_back({{"id", id}, {"path", id}, {"type", assetType(id)}, {"bytes", bytes}});
  }
  // ordered_json stores its members in a vector, so adding this key may move "assets" and
  // invalidate `list`; finish filling that first.
  auto& fonts = manifest["fonts"] = nlohmann::ordered_json::array();
  for (const auto& font : registeredFonts()) {
    nlohmann::ordered_json entry{{"path", font.path}};
    // Empty names are left out, so a reader sees a missing key rather than an empty string.
    if (!font.family.empty()) entry["family"] = font.family;
    if (!font.engineDefault.empty()) entry["engineDefault"] = font.engineDefault;
    fonts.push_back(entry);
  }
  return manifest.dump(2) + "\n";
}

void writeManifest(const std::filesystem::path& root) {
  const std::string text = buildManifest(root);
  std::filesystem::create_directories(root / "manifest");
  const std::filesystem::path path = root / "manifest" / "default.json";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw rt::Error("cannot write " + path.string());
}

}  // namespace assetgen
