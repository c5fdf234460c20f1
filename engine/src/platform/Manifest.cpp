/*
 * Reads the assets and fonts listed in the JSON manifest under a root folder and finds assets by
 * id. A manifest that fails as a whole is returned without loaded_ being set, while a single bad
 * asset is skipped and the rest kept. entries_ holds the accepted assets in file order, and byId_
 * maps an id to its index there.
 */
#include "platform/Manifest.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/AssetPath.h"
#include "rt/Trace.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::pair<AssetType, const char*> kTypeNames[] = {
    {AssetType::TEXT, "TEXT"},   {AssetType::IMAGE, "IMAGE"}, {AssetType::SOUND, "SOUND"},
    {AssetType::MUSIC, "MUSIC"}, {AssetType::FONT, "FONT"},   {AssetType::BINARY, "BINARY"},
    {AssetType::VIDEO, "VIDEO"},
};

// A missing member and one of another type both read as an empty string, so callers need only test
// for empty.
std::string stringMember(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The match is exact, so "text" in lower case yields no type.
std::optional<AssetType> assetTypeFromString(std::string_view name) {
  for (auto [type, text] : kTypeNames) {
    if (name == text) return type;
  }
  return std::nullopt;
}

const char* toString(AssetType type) {
  for (auto [t, text] : kTypeNames) {
    if (t == type) return text;
  }
  return "BINARY";
}

Manifest Manifest::load(const std::filesystem::path& root) {
  Manifest manifest;
  std::ifstream in(root / kPath, std::ios::binary);
  if (!in) {
    TRACE("manifest ", kPath, " is missing: the default asset library stays unloaded");
    return manifest;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, a syntax error yields a discarded value, tested next.
  json doc = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    TRACE("manifest ", kPath, " is not JSON: the default asset library stays unloaded");
    return manifest;
  }
  // contains() must come before operator[], which would add a null member to this non-const
  // document.
  if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
    TRACE("manifest ", kPath, ": member \"assets\" is not an array: the default asset library stays unloaded");
    return manifest;
  }
  // A manifest without "format" is accepted as if it said 1.
  if (doc.contains("format") && doc["format"] != 1) {
    TRACE("manifest ", kPath, ": format ", doc["format"].dump(),
          " is not 1: the default asset library stays unloaded");
    return manifest;
  }

  const json& assets = doc["assets"];
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const json& item = assets[i];
    if (!item.is_object()) {
      TRACE("manifest ", kPath, ": asset ", i, " is not an object");
      continue;
    }
    ManifestEntry entry{stringMember(item, "id"), stringMember(item, "path"), AssetType::BINARY, 0};
    auto type = assetTypeFromString(stringMember(item, "type"));
    if (entry.id.empty() || entry.path.empty() || !type) {
      TRACE("manifest ", kPath, ": asset ", i, " \"", entry.id,
            "\" needs a string id, a string path and a type of TEXT, IMAGE, SOUND, MUSIC, FONT, BINARY or VIDEO");
      continue;
    }
    entry.type = *type;
    // A size that is absent, negative or not a whole number leaves bytes at 0 and does not cost
    // the asset its place.
    if (auto bytes = item.find("bytes"); bytes != item.end() && bytes->is_number_unsigned()) {
      entry.bytes = bytes->get<std::uint64_t>();
    }
    // The id must pass the path rules too, although the file is found through entry.path.
    // resolveAssetPath has already traced a refusal, so none is traced here.
    if (!resolveAssetPath(root, entry.id)) continue;
    auto file = resolveAssetPath(root, entry.path);
    if (!file) continue;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error)) {
      TRACE("manifest ", kPath, ": asset \"", entry.id, "\" is listed but its file ", entry.path,
            " is missing");
      continue;
    }
    // The size before the push is the index the entry is about to get: the third accepted asset
    // maps to 2. A repeated id is not inserted, so the first one stays.
    if (manifest.byId_.emplace(entry.id, manifest.entries_.size()).second) {
      manifest.entries_.push_back(std::move(entry));
    }
  }

  if (auto fonts = doc.find("fonts"); fonts != doc.end() && fonts->is_array()) {
    for (const json& item : *fonts) {
      // A font without a path is dropped silently. Whether its file exists is not checked here.
      if (!item.is_object() || stringMember(item, "path").empty()) continue;
      manifest.fonts_.push_back(
          {stringMember(item, "path"), stringMember(item, "family"), stringMember(item, "engineDefault")});
    }
  }
  // Set even when every single asset was skipped.
  manifest.loaded_ = true;
  return manifest;
}

// The pointer leads into entries_, so it must not outlive the manifest.
const ManifestEntry* Manifest::find(std::string_view id) const {
  auto it = byId_.find(std::string(id));
  return it == byId_.end() ? nullptr : &entries_[it->second];
}

}  // namespace platform
