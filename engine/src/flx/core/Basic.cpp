/*
 * Shared behaviour of game objects: life flags, the choice of cameras to draw on, and dropping the
 * timers and tweens an object owns when it ends.
 */
#include "flx/core/Basic.h"

#include "flx/core/Engine.h"

namespace flx {

Basic::~Basic() {
  // Covers objects freed without a call to destroy.
  if (Engine* engine = Engine::current()) engine->cancelOwnedBy(*this);
}

void Basic::update(double) {}
void Basic::draw() {}

void Basic::kill() {
  alive = false;
  exists = false;
}

// Undoes kill, but leaves destroyed_ set after a destroy.
void Basic::revive() {
  alive = true;
  exists = true;
}

void Basic::destroy() {
  exists = false;
  destroyed_ = true;
  // What this object owns must not call into it any more.
  if (Engine* engine = Engine::current()) engine->cancelOwnedBy(*this);
}

// The object's own cameras win, then the override, then the engine's defaults.
const CameraList& Basic::getCameras() const {
  if (!cameras.empty()) return cameras;
  Engine* engine = Engine::current();
  if (engine == nullptr) return cameras;
  if (engine->drawCamerasOverride != nullptr) return *engine->drawCamerasOverride;
  return engine->defaultCameras;
}

TweenField Basic::tweenField(std::string_view) { return {}; }

// Returns the previous override so the caller can put it back; null means there was none.
const CameraList* Basic::swapDrawCameras(const CameraList* list) {
  Engine* engine = Engine::current();
  if (engine == nullptr) return nullptr;
  const CameraList* previous = engine->drawCamerasOverride;
  engine->drawCamerasOverride = list;
  return previous;
}

}  // namespace flx
