/*
 * Connects the graphics cache to the engine: paths resolve through the asset library, and a
 * requested clearing of unused graphics waits until the state has updated.
 */
#include "flx/display/BitmapFrontEnd.h"

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "gfx/Renderer.h"
#include "platform/AssetLibrary.h"

namespace flx {

BitmapFrontEnd::BitmapFrontEnd() {
  cache_.setPathResolver(
      [](std::string_view path) { return platform::AssetLibrary::current().resolve(path); });
  cache_.setLargestImage([] {
    // Looked up on each call, so a renderer set after construction still counts.
    const gfx::Renderer* renderer = G::engine().renderer;
    return renderer ? renderer->largestTexture() : gfx::Bitmap::kLargestSide;
  });
}

void BitmapFrontEnd::afterStateUpdate(double) {
  if (!clearPending_) return;
  clearPending_ = false;
  cache_.clearUnused();
}

namespace G {

gfx::GraphicCache& bitmap() { return engine().service<BitmapFrontEnd>().cache(); }

}  // namespace G

}  // namespace flx
