#pragma once
#include <SDL.h>

#include <memory>

#include "gfx/Texture.h"

namespace backend {

/// An SDL texture of one SdlRenderer. SDL frees a renderer's textures along
/// with it, so one that outlives its renderer must not free itself again.
class SdlTexture : public gfx::Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<bool> rendererAlive);
  ~SdlTexture() override;

  SDL_Texture* sdlTexture() const { return texture_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<bool> rendererAlive_;
};

}  // namespace backend
