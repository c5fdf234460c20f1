#pragma once
// An image the renderer can draw. It holds its CPU pixels (or, once uploaded,
// not: see PixelPolicy) and makes its texture lazily, once per renderer it is
// drawn with. Graphics are shared: every sprite and frame collection that
// shows one holds a shared_ptr, so a texture lives as long as its last user.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/AlphaMask.h"
#include "gfx/Bitmap.h"
#include "gfx/Texture.h"

namespace gfx {

class Renderer;

class Graphic {
 public:
  enum class PixelPolicy {
    /// CPU pixels stay: they can be read and written (markDirty re-uploads).
    KEEP,
    /// The CPU pixels are released after the first upload, to keep only the
    /// texture copy of large sheets. The alpha mask is kept.
    RELEASE_AFTER_UPLOAD,
  };

  Graphic(std::string key, Bitmap pixels, PixelPolicy policy = PixelPolicy::KEEP);

  const std::string& key() const { return key_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// The CPU pixels, or null when the graphic keeps none (released after
  /// upload, or disposed). Call markDirty after writing them.
  Bitmap* pixels();
  const Bitmap* pixels() const;
  /// The pixels changed: every texture is re-uploaded before its next draw.
  void markDirty();

  /// The alpha channel; kept for upload-only graphics, empty once disposed.
  const AlphaMask& alphaMask() const;

  /// This renderer's texture, made or re-uploaded as needed; null when there
  /// is nothing to draw (disposed, 0×0, or the renderer could not make one).
  std::shared_ptr<Texture> textureFor(Renderer& renderer);

  /// Drops pixels and textures; the graphic draws nothing afterwards.
  void dispose();
  bool disposed() const { return disposed_; }

  /// Made for one owner: never shared through the cache by key.
  bool unique = false;
  /// Survives GraphicCache::clearUnused (the switch between states).
  bool persist = false;
  /// May be dropped by GraphicCache::clearUnused once nobody uses it.
  bool destroyOnNoUse = true;

 private:
  struct RendererTexture {
    std::uint64_t rendererId;
    std::shared_ptr<Texture> texture;
    std::uint64_t version;
  };

  std::string key_;
  int width_;
  int height_;
  PixelPolicy policy_;
  std::optional<Bitmap> pixels_;
  mutable std::optional<AlphaMask> alphaMask_;
  std::vector<RendererTexture> textures_;
  std::uint64_t version_ = 0;
  bool disposed_ = false;
};

}  // namespace gfx
