#pragma once
// The engine's cameras: the list drawn in order, the default draw list for
// objects that name no camera, and G::camera(). Cameras update after the
// state's update; a state switch starts over with one new camera. The front
// end frames the renderer's picture: it begins the frame (cleared to black)
// before the state draws, and at the end composites every camera's layer
// and finishes the frame.
#include <memory>

#include "flx/camera/Camera.h"
#include "flx/core/Basic.h"
#include "flx/core/EngineService.h"

namespace flx {

class Engine;

class CameraFrontEnd : public EngineService {
 public:
  /// Starts with one new full-screen camera.
  explicit CameraFrontEnd(Engine& engine);

  /// Every camera, in draw order.
  const CameraList& list() const { return list_; }
  /// Where objects without cameras of their own draw.
  const CameraList& defaults() const;
  /// Replaces the default draw list.
  void setDefaultCameras(CameraList cameras);

  /// The main camera (the one the last reset installed).
  const std::shared_ptr<Camera>& camera() const { return camera_; }

  /// The list and the default draw list become [camera] (a new camera when
  /// null), which is also the main camera.
  void reset(std::shared_ptr<Camera> camera = nullptr);
  /// Appends; with defaultDrawTarget the camera joins the default draw list.
  std::shared_ptr<Camera> add(std::shared_ptr<Camera> camera, bool defaultDrawTarget = true);
  /// Takes the camera out of both lists (destroying it unless told not to).
  void remove(const std::shared_ptr<Camera>& camera, bool destroy = true);
  void setDefaultDrawTarget(const std::shared_ptr<Camera>& camera, bool value);

  void afterStateUpdate(double elapsed) override;
  void onStateSwitch() override;
  void beginDraw() override;
  void endDraw() override;

 private:
  Engine& engine_;
  CameraList list_;
  std::shared_ptr<Camera> camera_;
  /// Whether beginDraw opened this frame: a front end first made while the
  /// state draws missed it.
  bool frameBegun_ = false;
};

namespace G {
CameraFrontEnd& cameras();
/// The main camera.
std::shared_ptr<Camera> camera();
}  // namespace G

}  // namespace flx
