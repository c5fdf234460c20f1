#pragma once
// The engine's graphic cache (G::bitmap()): every image a sprite loads and
// every solid graphic it makes, shared by key, with image paths confined by
// the asset library's rules.
#include "flx/EngineService.h"
#include "gfx/GraphicCache.h"

namespace flx {

class BitmapFrontEnd : public EngineService {
 public:
  BitmapFrontEnd();

  gfx::GraphicCache& cache() { return cache_; }

 private:
  gfx::GraphicCache cache_;
};

namespace G {
gfx::GraphicCache& bitmap();
}  // namespace G

}  // namespace flx
