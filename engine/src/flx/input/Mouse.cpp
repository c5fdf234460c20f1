/*
 * Collects pointer, button and wheel events as they come and publishes them once per step, so
 * every query within a step sees the same mouse. World positions and overlap tests start from the
 * published screen position and undo the camera's zoom about its centre.
 */
#include "flx/input/Mouse.h"

#include <SDL.h>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/display/Object.h"

namespace flx {

void Mouse::onEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pendingX_ = event.motion.x;
      pendingY_ = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      InputButton* button = event.button.button == SDL_BUTTON_LEFT     ? &left_
                            : event.button.button == SDL_BUTTON_MIDDLE ? &middle_
                            : event.button.button == SDL_BUTTON_RIGHT  ? &right_
                                                                       : nullptr;
      // Other buttons are ignored, position included.
      if (!button) break;
      pendingX_ = event.button.x;
      pendingY_ = event.button.y;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        button->press();
      } else {
        button->release();
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so it is negated. Movements add up until the
      // next step.
      pendingWheel_ += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      break;
    default:
      break;
  }
}

void Mouse::beginStep() {
  screenX_ = pendingX_;
  screenY_ = pendingY_;
  left_.step();
  middle_.step();
  right_.step();
  wheel_ = pendingWheel_;
  // Cleared once published, so a step without wheel events reads 0.
  pendingWheel_ = 0;
}

// The position is left alone, since the pointer itself has not moved.
void Mouse::reset() {
  left_.reset();
  middle_.reset();
  right_.reset();
  wheel_ = pendingWheel_ = 0;
}

// Undoes the zoom but not the scroll. With a camera at x 0, 640 wide and zoom 2, screen x 480 is
// 160 right of the centre, so it becomes 160 / 2 + 320 = 400.
Point Mouse::cameraSpace(const Camera& camera) const {
  return {(screenX_ - camera.x - camera.width / 2.0) / camera.zoom + camera.width / 2.0,
          (screenY_ - camera.y - camera.height / 2.0) / camera.zoom + camera.height / 2.0};
}

Point Mouse::getWorldPosition(const Camera* camera) const {
  // Keeps the default camera alive while the raw pointer is in use.
  std::shared_ptr<Camera> main;
  if (camera == nullptr) {
    main = G::camera();
    camera = main.get();
  }
  // With no camera at all, screen coordinates serve as world coordinates.
  if (camera == nullptr) return {static_cast<double>(screenX_), static_cast<double>(screenY_)};
  Point p = cameraSpace(*camera);
  return {p.x + camera->scroll.x, p.y + camera->scroll.y};
}

bool Mouse::overlaps(const Object& object, const Camera* camera) const {
  std::shared_ptr<Camera> main;
  if (camera == nullptr) {
    main = G::camera();
    camera = main.get();
  }
  if (camera == nullptr) return false;
  Point pointer = cameraSpace(*camera);
  Point at = object.getScreenPosition(camera);
  // The right and bottom edges are outside, so objects side by side never both contain the
  // pointer.
  return pointer.x >= at.x && pointer.x < at.x + object.width && pointer.y >= at.y && pointer.y < at.y + object.height;
}

void Mouse::setVisible(bool visible) {
  visible_ = visible;
  // SDL can only change the cursor once video is up; before that just the flag is stored.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

Mouse& G::mouse() { return engine().service<Mouse>(); }

}  // namespace flx
