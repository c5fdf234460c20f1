#pragma once
// One texture the image cache uploaded, with the key it was uploaded under.
#include <memory>
#include <string>

#include "gfx/Graphic.h"

struct TexAsset {
  TexAsset(std::shared_ptr<gfx::Graphic> texture, std::string cacheKey)
      : texture(std::move(texture)), cacheKey(std::move(cacheKey)) {}

  std::shared_ptr<gfx::Graphic> texture;
  std::string cacheKey;
};
