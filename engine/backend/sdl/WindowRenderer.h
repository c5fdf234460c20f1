#pragma once
#include <memory>

#include "gfx/Renderer.h"

struct SDL_Window;

namespace backend {

/// What the game draws into its window with: SDL's renderer, or, when SDL
/// runs on its dummy video driver (no display, nothing is ever shown), a
/// null renderer that keeps nothing, so that a headless run spends no time
/// painting frames no one sees. Says so in a trace when it is not SDL's.
std::unique_ptr<gfx::Renderer> openWindowRenderer(SDL_Window* window);

}  // namespace backend
