#pragma once
// The engine's graphic cache (G::bitmap()): every image a sprite loads and
// every solid graphic it makes, shared by key, with image paths confined by
// the asset library's rules. After a state switch, once the old state is
// gone and the new one built, graphics nobody holds any more are dropped
// (persistent ones stay).
#include "flx/core/EngineService.h"
#include "gfx/GraphicCache.h"

namespace flx {

class BitmapFrontEnd : public EngineService {
 public:
  BitmapFrontEnd();

  gfx::GraphicCache& cache() { return cache_; }

  void onStateSwitch() override { clearPending_ = true; }
  void afterStateUpdate(double elapsed) override;

 private:
  gfx::GraphicCache cache_;
  bool clearPending_ = false;
};

namespace G {
gfx::GraphicCache& bitmap();
}  // namespace G

}  // namespace flx
