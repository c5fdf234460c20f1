/*
 * Destroys the wrapped SDL texture only while its renderer still lives.
 */
#include "backend/sdl/SdlTexture.h"

namespace backend {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height,
                       std::weak_ptr<bool> rendererAlive)
    : gfx::Texture(width, height), texture_(texture), rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
  // Expiry alone decides; the bool's value is never read.
  if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace backend
