/*
 * Picks the window's renderer by the video driver SDL is currently running on.
 */
#include "backend/sdl/WindowRenderer.h"

#include <SDL_video.h>

#include <string_view>

#include "backend/null/NullRenderer.h"
#include "backend/sdl/SdlRenderer.h"
#include "rt/Trace.h"

namespace backend {

std::unique_ptr<gfx::Renderer> openWindowRenderer(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null before video is initialised, and a string_view must not be built from null.
  if (driver != nullptr && std::string_view(driver) == "dummy") {
    TRACE("no display (SDL's video is dummy); frames are not painted");
    return std::make_unique<NullRenderer>(NullRenderer::Recording::OFF);
  }
  return SdlRenderer::forWindow(window);
}

}  // namespace backend
