/*
 * Owns one resizable, high-DPI SDL window together with one reference on SDL's video subsystem.
 * The constructor takes both or throws holding neither, and the destructor gives them back in
 * reverse order.
 */
#include "platform/Window.h"

#include <SDL.h>

#include "rt/Error.h"

namespace platform {

Window::Window(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw rt::Error(std::string("window: SDL video could not start: ") + SDL_GetError());
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    // Copied first, because SDL_QuitSubSystem may change SDL's error text. The destructor does not
    // run after a throwing constructor, so the subsystem is released here.
    const std::string message = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw rt::Error("window: could not be created: " + message);
  }
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace platform
