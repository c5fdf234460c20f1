#pragma once
// The asset path rule: "assets/" + folder + "/" + key + "." + extension.
// Paths are built on every call and stored nowhere; keys that reach outside
// the asset root are refused by the asset layer, whatever built them.
#include <memory>
#include <string>
#include <string_view>

#include "gfx/FrameCollection.h"
#include "gfx/ImageSource.h"

class Paths {
 public:
  Paths() = delete;

  static constexpr std::string_view audioExtension = "ogg";

  static std::string file(std::string_view key, std::string_view location, std::string_view extension);
  static std::string font(std::string_view key, std::string_view extension = "ttf");
  /// The image cache's graphic when it holds the path, else the path.
  static gfx::ImageSource image(std::string_view key);
  static std::string json(std::string_view key, std::string_view location = "data");
  static std::string music(std::string_view key);
  static std::string sound(std::string_view key);
  static std::string text(std::string_view key, std::string_view location = "data");
  static std::string video(std::string_view key);
  static std::string xml(std::string_view key, std::string_view location = "images");
  /// Frames of "assets/images/<key>.png" described by the Sparrow XML beside it.
  static std::shared_ptr<gfx::FrameCollection> getSparrowAtlas(std::string_view key);
  /// Frames of "assets/images/<key>.png" described by the packer text beside it.
  static std::shared_ptr<gfx::FrameCollection> getPackerAtlas(std::string_view key);

  /// The cache rule for an image path built elsewhere: the cached graphic
  /// when the image cache holds it, else the path.
  static gfx::ImageSource cachedImage(const std::string& path);
};
