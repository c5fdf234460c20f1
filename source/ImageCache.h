#pragma once
// Images pre-cached by the loader: uploaded once, kept until the cache
// reload empties the cache, and handed out by path so that later loads take
// the cached graphic instead of decoding the file again (see Paths::image).
// A graphic a sprite still uses lives on after the cache lets it go.
#include <map>
#include <memory>
#include <string>

#include "gfx/Graphic.h"

class ImageCache {
 public:
  ImageCache() = delete;

  /// Image path -> graphic.
  static inline std::map<std::string, std::shared_ptr<gfx::Graphic>> cache;

  /// Uploads the image and stores it under the path, replacing an earlier
  /// entry. An image that cannot be read is traced and skipped.
  static void add(const std::string& path);
  static bool exists(const std::string& path);
  /// Null when the path is not cached.
  static std::shared_ptr<gfx::Graphic> get(const std::string& path);
};
