#pragma once
// Images uploaded once as textures, without keeping their pixels in system
// memory: they can be drawn but not read back. Each upload is tracked by its
// cache key, so asking again for the same key gives the same texture.
//
// Textures are shared: dropping them here (disposeAll) only lets go of this
// list's hold; a texture lives until the last sprite showing it lets go too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TexAsset.h"
#include "gfx/Graphic.h"

class GPUBitmap {
 public:
  GPUBitmap() = delete;

  /// In upload order.
  static inline std::vector<TexAsset> trackedTextures;

  /// The texture uploaded under `cacheKey` (the path when empty), uploading
  /// the image at `path` the first time. Null, with a trace, when the image
  /// cannot be read.
  ///
  /// `textureFormat` and `optimizeForRender` are accepted and change
  /// nothing: the renderer gives every texture its own one pixel layout
  /// (SDL converts the image on upload), and it never draws into a
  /// texture, which is what optimising for render would prepare one for.
  static std::shared_ptr<gfx::Graphic> create(const std::string& path, std::string_view textureFormat = "bgra",
                                              bool optimizeForRender = false, const std::string& cacheKey = {});
  /// Lets go of every tracked texture.
  static void disposeAll();
};
