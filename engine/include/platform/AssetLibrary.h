#pragma once
// The game's asset library: the manifest of one asset root and the files
// under it. Every lookup goes through the path rules of AssetPath.h, so no id
// reaches outside the root's assets/ and manifest/ folders.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

  const std::filesystem::path& root() const { return root_; }
  const Manifest& manifest() const { return manifest_; }

  /// Listed under this id, of any type.
  bool exists(std::string_view id) const;
  /// Listed under this id with this type.
  bool exists(std::string_view id, AssetType type) const;

  /// The contents of a listed asset. Throws rt::Error naming the id when it
  /// is not listed or cannot be read.
  std::string getText(std::string_view id) const;
  std::vector<std::uint8_t> getBytes(std::string_view id) const;

  /// Direct file access that bypasses the manifest (the original's file
  /// system calls), still confined to the root's asset folders.
  bool fileExists(std::string_view path) const;
  /// Throws rt::Error naming the path when it is refused or cannot be read.
  std::string readFile(std::string_view path) const;

 private:
  std::filesystem::path root_;
  Manifest manifest_;
};

}  // namespace platform
