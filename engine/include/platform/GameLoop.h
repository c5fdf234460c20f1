#pragma once
// What the application drives: it hands over events, asks for one frame at
// a time and paces frames to drawFramerate(). The engine's game object
// implements it.
union SDL_Event;

namespace platform {

class GameLoop {
 public:
  virtual ~GameLoop() = default;

  virtual void onEvent(const SDL_Event& event) = 0;
  /// Runs one frame; false when nothing was drawn (paused without focus).
  virtual bool frame() = 0;
  virtual int drawFramerate() const = 0;
};

}  // namespace platform
