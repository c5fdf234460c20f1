#pragma once
// The mouse as the game reads it: G::mouse(). Positions are in game pixels
// (the renderer's logical 1280×720 space, whatever the window's size);
// x()/y() are world coordinates through the main camera. Buttons step like
// keys; the wheel holds the notches turned since the last step (positive
// up) for one step.
#include <SDL_events.h>

#include "flx/core/EngineService.h"
#include "flx/core/Point.h"
#include "flx/input/InputState.h"

namespace flx {

class Camera;
class Object;

class Mouse : public EngineService {
 public:
  void onEvent(const SDL_Event& event) override;
  void beginStep() override;
  void onStateSwitch() override { reset(); }
  void onSubStateOpenedWithoutParentUpdate() override { reset(); }

  int screenX() const { return screenX_; }
  int screenY() const { return screenY_; }
  /// World position through `camera` (G::camera() when null): undoes the
  /// camera's zoom about its centre, then adds its scroll.
  Point getWorldPosition(const Camera* camera = nullptr) const;
  double x() const { return getWorldPosition().x; }
  double y() const { return getWorldPosition().y; }

  bool pressed() const { return left_.pressed(); }
  bool justPressed() const { return left_.justPressed(); }
  bool justReleased() const { return left_.justReleased(); }
  bool pressedRight() const { return right_.pressed(); }
  bool justPressedRight() const { return right_.justPressed(); }
  bool justReleasedRight() const { return right_.justReleased(); }
  bool pressedMiddle() const { return middle_.pressed(); }
  bool justPressedMiddle() const { return middle_.justPressed(); }
  bool justReleasedMiddle() const { return middle_.justReleased(); }

  int wheel() const { return wheel_; }

  /// The system cursor over the window.
  bool visible() const { return visible_; }
  void setVisible(bool visible);

  /// Whether the pointer lies on the object's hitbox as `camera` (G::camera()
  /// when null) shows it, the object's scroll factor included.
  bool overlaps(const Object& object, const Camera* camera = nullptr) const;

  /// Buttons released and the wheel still; the position stays.
  void reset();

 private:
  /// The pointer in `camera`'s space: zoom undone, scroll not yet added.
  Point cameraSpace(const Camera& camera) const;

  int screenX_ = 0, screenY_ = 0;
  int pendingX_ = 0, pendingY_ = 0;
  InputButton left_, middle_, right_;
  int wheel_ = 0;
  int pendingWheel_ = 0;
  bool visible_ = true;
};

namespace G {
Mouse& mouse();
}

}  // namespace flx
