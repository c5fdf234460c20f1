/*
 * Looks a key up in a list and, on a miss, decodes the image, hands its pixels to a graphic and
 * records that graphic under the key.
 */
#include "GPUBitmap.h"

#include "flx/core/Engine.h"
#include "platform/Assets.h"
#include "rt/Trace.h"

std::shared_ptr<gfx::Graphic> GPUBitmap::create(const std::string& path, std::string_view /*textureFormat*/,
                                                bool /*optimizeForRender*/, const std::string& cacheKey) {
  const std::string& key = cacheKey.empty() ? path : cacheKey;
  // A hit returns before the path is read, so a second path under a known key gets the first
  // image.
  for (const TexAsset& tracked : trackedTextures) {
    if (tracked.cacheKey == key) return tracked.texture;
  }
  gfx::Bitmap pixels = platform::Assets::getImage(path);
  // A failed image is not recorded; the next call tries again.
  if (pixels.empty()) {
    TRACE("GPUBitmap: no image at ", path, ", nothing uploaded");
    return nullptr;
  }
  auto texture = std::make_shared<gfx::Graphic>(key, std::move(pixels), gfx::Graphic::PixelPolicy::RELEASE_AFTER_UPLOAD);
  // Upload now rather than at the first draw, so the pixels are released
  // before play starts.
  if (flx::Engine* engine = flx::Engine::current(); engine && engine->renderer) texture->textureFor(*engine->renderer);
  trackedTextures.emplace_back(texture, key);
  return texture;
}

void GPUBitmap::disposeAll() { trackedTextures = {}; }
