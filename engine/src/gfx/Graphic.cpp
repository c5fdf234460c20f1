#include "gfx/Graphic.h"

#include <algorithm>

#include "gfx/Renderer.h"

namespace gfx {

Graphic::Graphic(std::string key, Bitmap pixels, PixelPolicy policy)
    : key_(std::move(key)),
      width_(pixels.width()),
      height_(pixels.height()),
      policy_(policy),
      pixels_(std::move(pixels)) {
  // Taken now: once the pixels are gone only the mask can answer a pixel test.
  if (policy_ == PixelPolicy::RELEASE_AFTER_UPLOAD) alphaMask_.emplace(*pixels_);
}

Bitmap* Graphic::pixels() { return pixels_ ? &*pixels_ : nullptr; }

const Bitmap* Graphic::pixels() const { return pixels_ ? &*pixels_ : nullptr; }

void Graphic::markDirty() {
  if (!pixels_) return;
  ++version_;
  width_ = pixels_->width();
  height_ = pixels_->height();
  alphaMask_.reset();
}

const AlphaMask& Graphic::alphaMask() const {
  static const AlphaMask none;
  if (!alphaMask_ && pixels_) alphaMask_.emplace(*pixels_);
  return alphaMask_ ? *alphaMask_ : none;
}

std::shared_ptr<Texture> Graphic::textureFor(Renderer& renderer) {
  if (disposed_ || width_ == 0 || height_ == 0) return nullptr;
  auto entry = std::find_if(textures_.begin(), textures_.end(), [&](const RendererTexture& t) {
    return t.rendererId == renderer.id();
  });
  if (entry != textures_.end()) {
    // A texture the renderer refused (too large, say) is tried again only
    // when the pixels change, not on every draw.
    if (entry->version != version_ && pixels_) {
      if (entry->texture && entry->texture->width() == width_ &&
          entry->texture->height() == height_) {
        renderer.updateTexture(*entry->texture, *pixels_);
      } else {
        entry->texture = renderer.createTexture(*pixels_);
      }
      entry->version = version_;
    }
    return entry->texture;
  }
  if (!pixels_) return nullptr;  // released after upload to another renderer
  std::shared_ptr<Texture> texture = renderer.createTexture(*pixels_);
  textures_.push_back({renderer.id(), texture, version_});
  if (texture && policy_ == PixelPolicy::RELEASE_AFTER_UPLOAD) pixels_.reset();
  return texture;
}

void Graphic::dispose() {
  disposed_ = true;
  pixels_.reset();
  alphaMask_.reset();
  textures_.clear();
}

}  // namespace gfx
