/*
 * Keeps the list of cameras that are updated and rendered, and manages the engine's list of those
 * drawn on by default. A frame runs beginDraw, which empties the draw lists, then the state's
 * drawing, then endDraw, which renders the cameras in list order, later ones on top. The listed_
 * flag follows membership in the list, and a camera without it collects no quads.
 */
#include "flx/camera/CameraFrontEnd.h"

#include <algorithm>
#include <utility>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "gfx/Renderer.h"

namespace flx {

namespace {

void erase(CameraList& list, const std::shared_ptr<Camera>& camera) {
  list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

}  // namespace

CameraFrontEnd::CameraFrontEnd(Engine& engine) : engine_(engine) { reset(); }

const CameraList& CameraFrontEnd::defaults() const { return engine_.defaultCameras; }

void CameraFrontEnd::setDefaultCameras(CameraList cameras) {
  engine_.defaultCameras = std::move(cameras);
}

void CameraFrontEnd::reset(std::shared_ptr<Camera> camera) {
  if (!camera) camera = std::make_shared<Camera>();
  for (const auto& old : list_) {
    old->listed_ = false;
    old->clearDrawList();
  }
  // Set after the loop, since the given camera may itself have been in the old list and just lost
  // its flag.
  camera->listed_ = true;
  list_ = {camera};
  engine_.defaultCameras = {camera};
  camera_ = std::move(camera);
}

std::shared_ptr<Camera> CameraFrontEnd::add(std::shared_ptr<Camera> camera,
                                            bool defaultDrawTarget) {
  if (!camera) return camera;
  // Adding a camera twice keeps its place in the list, but the default setting below is still
  // applied.
  if (std::find(list_.begin(), list_.end(), camera) == list_.end()) list_.push_back(camera);
  camera->listed_ = true;
  setDefaultDrawTarget(camera, defaultDrawTarget);
  return camera;
}

void CameraFrontEnd::remove(const std::shared_ptr<Camera>& camera, bool destroy) {
  // A camera that is not in the list is left alone, even with destroy set.
  if (std::find(list_.begin(), list_.end(), camera) == list_.end()) return;
  erase(list_, camera);
  erase(engine_.defaultCameras, camera);
  camera->listed_ = false;
  camera->clearDrawList();
  if (camera_ == camera) camera_ = list_.empty() ? nullptr : list_.front();
  if (destroy) camera->destroy();
}

void CameraFrontEnd::setDefaultDrawTarget(const std::shared_ptr<Camera>& camera, bool value) {
  CameraList& defaults = engine_.defaultCameras;
  const bool present = std::find(defaults.begin(), defaults.end(), camera) != defaults.end();
  if (value && !present) defaults.push_back(camera);
  if (!value && present) erase(defaults, camera);
}

void CameraFrontEnd::afterStateUpdate(double elapsed) {
  // By index: a callback of a camera effect may add cameras.
  for (std::size_t i = 0; i < list_.size(); ++i) {
    // Held by a copy, as a callback may remove this camera or make the list reallocate during its
    // update.
    const std::shared_ptr<Camera> camera = list_[i];
    if (camera->exists && camera->active) camera->update(elapsed);
  }
}

// Cameras added by the old state are not carried over: the new one starts with a single fresh
// camera.
void CameraFrontEnd::onStateSwitch() { reset(); }

void CameraFrontEnd::beginDraw() {
  for (const auto& camera : list_) camera->clearDrawList();
  if (engine_.renderer != nullptr) engine_.renderer->beginFrame(Color::BLACK);
  frameBegun_ = true;
}

void CameraFrontEnd::endDraw() {
  const bool begun = frameBegun_;
  frameBegun_ = false;
  gfx::Renderer* renderer = engine_.renderer;
  if (renderer == nullptr) return;
  // Without a beginDraw the frame is opened here, so that endFrame has a matching beginFrame.
  if (!begun) renderer->beginFrame(Color::BLACK);
  for (const auto& camera : list_) camera->render(*renderer);
  renderer->setClip(std::nullopt);
  renderer->endFrame();
}

namespace G {

CameraFrontEnd& cameras() { return engine().service<CameraFrontEnd>(); }

std::shared_ptr<Camera> camera() { return cameras().camera(); }

}  // namespace G

}  // namespace flx
