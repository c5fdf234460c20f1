#include "flx/input/MouseEventManager.h"

#include <algorithm>
#include <cmath>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/display/Sprite.h"
#include "flx/input/Mouse.h"
#include "gfx/Frame.h"
#include "gfx/Graphic.h"

namespace flx {
namespace {

// Where a screen point falls in the pixels of the sprite's current frame
// region, by undoing the transform the sprite draws with; false when it
// cannot be undone (a scale of 0).
bool regionPixel(const Sprite& sprite, const gfx::Frame& frame, const Camera& camera, gfx::Point screen,
                 gfx::Point& pixel) {
  const gfx::Matrix m = sprite.drawMatrix(frame, camera);
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) return false;
  const double dx = screen.x - m.tx, dy = screen.y - m.ty;
  pixel = {(m.d * dx - m.c * dy) / det, (m.a * dy - m.b * dx) / det};
  return true;
}

std::shared_ptr<Camera> cameraOf(const Object& object) {
  return object.cameras.empty() ? G::camera() : object.cameras.front();
}

}  // namespace

MouseEventManager::MouseEventManager() {
  // The mouse must take its events before this service reads it each step,
  // and services step in the order they were made.
  G::mouse();
}

void MouseEventManager::addRegistration(Registration registration) {
  // Registering an object again replaces its callbacks; the pointer has not
  // moved, so it is still over (or not over) it.
  std::shared_ptr<Object> object = registration.object.lock();
  for (const auto& old : registrations_) {
    if (old->object.lock() == object) registration.over = old->over;
  }
  remove(object);
  registrations_.push_back(std::make_shared<Registration>(std::move(registration)));
}

void MouseEventManager::remove(const std::shared_ptr<Object>& object) {
  std::erase_if(registrations_, [&](const auto& r) { return r->object.lock() == object; });
}

void MouseEventManager::removeAll() { registrations_.clear(); }

bool MouseEventManager::isRegistered(const std::shared_ptr<Object>& object) const {
  return std::any_of(registrations_.begin(), registrations_.end(),
                     [&](const auto& r) { return r->object.lock() == object; });
}

bool MouseEventManager::pointerOver(const Object& object, bool pixelPerfect) {
  const std::shared_ptr<Camera> camera = cameraOf(object);
  if (!camera) return false;
  const Mouse& mouse = G::mouse();
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!pixelPerfect || sprite == nullptr) return mouse.overlaps(object, camera.get());

  const gfx::Frame* frame = sprite->frame();
  const std::shared_ptr<gfx::Graphic> graphic = sprite->graphic();
  if (frame == nullptr || !graphic) return false;
  gfx::Point p;
  if (!regionPixel(*sprite, *frame, *camera, {double(mouse.screenX()), double(mouse.screenY())}, p)) {
    return false;
  }
  if (p.x < 0 || p.y < 0 || p.x >= frame->frame.width || p.y >= frame->frame.height) return false;
  // The frame matrix places the region as it is stored, so p is already a
  // pixel of the stored region, rotated or not.
  const int ix = static_cast<int>(frame->frame.x + std::floor(p.x));
  const int iy = static_cast<int>(frame->frame.y + std::floor(p.y));
  return graphic->alphaMask().alphaAt(ix, iy) > 0;
}

void MouseEventManager::beginStep() {
  // Callbacks may add, remove or switch state; work on this step's list.
  const std::vector<std::shared_ptr<Registration>> current = registrations_;
  bool blocked = false;
  std::vector<std::function<void()>> calls;
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    Registration& r = **it;
    std::shared_ptr<Object> object = r.object.lock();
    bool over = !blocked && object && object->exists && object->visible && r.mouseEnabled &&
                pointerOver(*object, r.pixelPerfect);
    if (over && !r.mouseChildren) blocked = true;
    const Mouse& mouse = G::mouse();
    if (over && !r.over && r.onOver) calls.push_back(r.onOver);
    if (!over && r.over && r.onOut) calls.push_back(r.onOut);
    if (over && mouse.justPressed() && r.onDown) calls.push_back(r.onDown);
    if (over && mouse.justReleased() && r.onUp) calls.push_back(r.onUp);
    r.over = over;
  }
  for (auto& call : calls) call();
}

MouseEventManager& G::mouseEvents() { return engine().service<MouseEventManager>(); }

}  // namespace flx
