#pragma once
// Which font file a text means. Texts name fonts three ways: by asset path
// ("assets/fonts/vcr.ttf", matched exactly), by an alias the game uses for a
// shipped file ("VCR OSD Mono"), or by the family name a registered file
// reports. A text that names none gets the engine's default font, which
// lives in the game's own asset tree (never a system font folder). Opened
// fonts are kept per (file, size, style).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Font.h"

namespace platform {

class AssetLibrary;

class FontRegistry {
 public:
  /// Used when the manifest names no engine default of its own.
  static constexpr const char* kDefaultFont = "assets/fonts/engine/pixel.ttf";

  /// Takes the library's root and its manifest's registered fonts: their
  /// family aliases and the engine default. The aliases the game relies on
  /// hold even without a manifest.
  explicit FontRegistry(const AssetLibrary& library);

  /// The asset path of the default font.
  const std::string& defaultFont() const { return defaultFont_; }

  /// The asset path `name` stands for (the default for an empty name);
  /// nothing for an unknown name.
  std::optional<std::string> resolve(std::string_view name);

  /// The font `name` names at `size` pixels. An empty name is the default
  /// font; so is, with a trace, a name nothing matches or a file that is
  /// not a font. Null only when the default font cannot be opened either.
  std::shared_ptr<Font> font(std::string_view name, int size, int style = Font::NORMAL);

 private:
  using Key = std::tuple<std::string, int, int>;

  /// Opens (or finds) the file at that size; null with a trace once per
  /// file when it is not a font.
  std::shared_ptr<Font> open(const std::string& path, int size, int style);
  std::optional<std::string> familyLookup(std::string_view family);

  std::filesystem::path root_;
  std::string defaultFont_;
  std::map<std::string, std::string, std::less<>> aliases_;
  std::vector<std::string> registered_;
  /// Family names of the registered files, read when first needed.
  std::optional<std::map<std::string, std::string, std::less<>>> families_;
  std::map<Key, std::shared_ptr<Font>> fonts_;
  /// Files that did not open, and names that matched nothing: traced once.
  std::set<std::string, std::less<>> unusable_;
  std::set<std::string, std::less<>> missTraced_;
};

}  // namespace platform
