#pragma once
// The game's asset library: the manifest of one asset root and the files
// under it. Every lookup goes through the path rules of AssetPath.h, so no id
// reaches outside the root's assets/ and manifest/ folders.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundBuffer.h"
#include "audio/SoundCache.h"
#include "gfx/Bitmap.h"
#include "platform/Manifest.h"

namespace platform {

class AssetLibrary {
 public:
  /// Loads root/manifest/default.json. The root is the working directory
  /// unless a test gives another.
  explicit AssetLibrary(std::filesystem::path root = ".");

  /// The library game code reaches through Assets: the one installed with
  /// setCurrent, else one rooted at the working directory, made on first use.
  static AssetLibrary& current();
  /// Installs `library` (null: back to the working-directory default);
  /// returns the one installed before.
  static AssetLibrary* setCurrent(AssetLibrary* library);

  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  const std::filesystem::path& root() const { return root_; }
  /// The file an asset path names, or nothing (with a trace) when the path
  /// rules refuse it; for loaders that open files themselves.
  std::optional<std::filesystem::path> resolve(std::string_view path) const;
  const Manifest& manifest() const { return manifest_; }

  /// Listed under this id, of any type.
  bool exists(std::string_view id) const;
  /// Listed under this id with this type.
  bool exists(std::string_view id, AssetType type) const;

  /// The contents of a listed asset. Throws rt::Error naming the id when it
  /// is not listed or cannot be read.
  std::string getText(std::string_view id) const;
  std::vector<std::uint8_t> getBytes(std::string_view id) const;

  /// A listed image, decoded; an empty bitmap and a trace when it is not
  /// listed or does not decode.
  gfx::Bitmap getImage(std::string_view id) const;

  /// A listed sound (music is kept compressed and decoded while it plays).
  /// Cached unless `useCache` is false, which neither reads nor writes the
  /// cache. A sound that is not listed is traced and plays as silence.
  std::shared_ptr<const audio::SoundBuffer> getSound(std::string_view id, bool useCache = true);
  /// The sounds getSound has cached; safe to use from a loader thread.
  audio::SoundCache& soundCache() { return sounds_; }
  /// Drops the cached sounds whose ids start with `prefix`.
  void clearPrefix(std::string_view prefix);

  /// Direct file access by path that bypasses the manifest, still confined
  /// to the root's asset folders.
  bool fileExists(std::string_view path) const;
  /// Throws rt::Error naming the path when it is refused or cannot be read.
  std::string readFile(std::string_view path) const;

 private:
  /// The manifest entry of an id the path rules accept, or null.
  const ManifestEntry* listed(std::string_view id) const;
  std::shared_ptr<const audio::SoundBuffer> loadSound(const std::string& id) const;

  std::filesystem::path root_;
  Manifest manifest_;
  audio::SoundCache sounds_;
};

}  // namespace platform
