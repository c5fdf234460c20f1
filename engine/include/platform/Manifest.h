#pragma once
// The asset list the generator writes to manifest/default.json:
//   {"format": 1, "assets": [{"id", "path", "type", "bytes"}...], "fonts": [...]}
// The library serves only what is listed here; a file on disk that is not
// listed counts as absent. Without a readable manifest the library stays
// unloaded and every asset is absent.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class AssetType { TEXT, IMAGE, SOUND, MUSIC, FONT, BINARY, VIDEO };

/// "TEXT" → TEXT, ...; nothing for an unknown name.
std::optional<AssetType> assetTypeFromString(std::string_view name);
const char* toString(AssetType type);

struct ManifestEntry {
  std::string id;
  std::string path;
  AssetType type = AssetType::BINARY;
  std::uint64_t bytes = 0;
};

/// A registered font: its file, an optional family alias ("VCR OSD Mono")
/// and, for the engine's own two fonts, which default it is ("pixel").
struct ManifestFont {
  std::string path;
  std::string family;
  std::string engineDefault;
};

class Manifest {
 public:
  static constexpr const char* kPath = "manifest/default.json";

  /// An unloaded manifest: lists nothing.
  Manifest() = default;

  /// Reads root/manifest/default.json. A missing or malformed file gives an
  /// unloaded manifest and a trace; entries that are malformed, refused by
  /// the path rules or whose file is missing are left out, one trace each.
  static Manifest load(const std::filesystem::path& root);

  bool loaded() const { return loaded_; }
  /// The entry with this id, or null.
  const ManifestEntry* find(std::string_view id) const;
  /// Entries in file order.
  const std::vector<ManifestEntry>& entries() const { return entries_; }
  const std::vector<ManifestFont>& fonts() const { return fonts_; }

 private:
  bool loaded_ = false;
  std::vector<ManifestEntry> entries_;
  std::unordered_map<std::string, std::size_t> byId_;
  std::vector<ManifestFont> fonts_;
};

}  // namespace platform
