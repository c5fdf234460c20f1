#pragma once
// The game window: 1280x720, resizable, high-DPI allowed, under the title
// the program gives.
// Vsync is left to the renderer, which is made without it.
#include <string>

struct SDL_Window;

namespace platform {

class Window {
 public:
  /// Throws rt::Error with SDL's message when the window cannot be made.
  explicit Window(const std::string& title, int width = 1280, int height = 720);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* sdl() const { return window_; }

  bool fullscreen() const;
  /// Desktop-sized fullscreen; the logical size stays 1280x720.
  void setFullscreen(bool fullscreen);

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace platform
